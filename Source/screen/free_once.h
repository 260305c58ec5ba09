// Freeing game objects that several lists may name: each distinct object once.
#pragma once

#include <set>
#include <vector>

// Frees every distinct object named by the lists, then empties them.
template <class T, class... Lists>
void FreeOnce(Lists&... lists) {
  std::set<T*> seen;
  auto take = [&](std::vector<T*>& list) {
    for (T* p : list) {
      if (p && seen.insert(p).second) delete p;
    }
    list.clear();
  };
  (take(lists), ...);
}

template <class T>
void FreeOne(T*& p) {
  delete p;
  p = nullptr;
}
