#pragma once

#include <vector>

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// Two groups of holders that share a spot: while one holds something, the other is out of reach.
// Each of the row's two texts lists a group's unit ids, joined by ";".
class MultiHolderSycnCtrl_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr int CHECK_RATE = 10;  // Frames.

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  struct Group {
    void FindHolders(IKivoScene& scene);
    bool IsComplete() const { return holders.size() == ids.size(); }
    bool HoldsSomething() const;
    // Switches every collider on or below the holders.
    void SetHolderState(bool on);

    std::vector<int> ids;
    std::vector<Handle<IKivoHolder>> holders;
    bool state = false;  // It is taken to be switched on.
  };

  void Check();

  Group a_, b_;
};

}  // namespace kivo
