#pragma once

#include "engine/core/object.h"

namespace kivo {

// A service that the module host makes, starts once and then steps.
class IModule : public Object {
 public:
  virtual void StartStep() {}
  virtual void FrameStep() {}
  virtual void GuiStep() {}
  virtual void LateStep() {}

  bool ifStarted() const { return started_; }

 protected:
  bool started_ = false;
};

// What the host needs of the panel manager, which the application plugs in.
class IGUIModule : public IModule {
 public:
  // Opens the first panel.
  virtual void ShowTitle() = 0;
};

}  // namespace kivo
