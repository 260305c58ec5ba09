// The per-character state record.
#pragma once

class Status {
 public:
  virtual ~Status() = default;
};
