// Owned memory for pictures and surfaces. It comes zeroed from calloc, which for large
// sizes maps untouched zero pages: a fresh multi-megabyte picture costs neither time
// nor resident memory until something draws on it.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace plat {

template <class T>
class PixelBuffer {
 public:
  PixelBuffer() = default;

  // `count` zeroed elements; false (and empty) when memory runs out.
  bool reset(std::size_t count) {
    data_.reset(count > 0 ? static_cast<T*>(std::calloc(count, sizeof(T))) : nullptr);
    size_ = data_ ? count : 0;
    return count == 0 || data_ != nullptr;
  }
  // A copy of `count` elements from `from`.
  bool assign(const T* from, std::size_t count) {
    data_.reset(count > 0 ? static_cast<T*>(std::malloc(count * sizeof(T))) : nullptr);
    size_ = data_ ? count : 0;
    if (size_ > 0) std::memcpy(data_.get(), from, count * sizeof(T));
    return count == 0 || data_ != nullptr;
  }
  void clear() {
    data_.reset();
    size_ = 0;
  }

  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return data_.get()[i]; }
  const T& operator[](std::size_t i) const { return data_.get()[i]; }

 private:
  struct Free {
    void operator()(T* p) const { std::free(p); }
  };
  std::unique_ptr<T, Free> data_;
  std::size_t size_ = 0;
};

}  // namespace plat
