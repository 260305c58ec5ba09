// The controller of one computer fighter.
#pragma once

class COMAction {
 public:
  COMAction() = default;
  COMAction(const COMAction&) = delete;
  COMAction& operator=(const COMAction&) = delete;
  virtual ~COMAction() = default;
};
