#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The shelf inside the front table. It rises and sinks with the table, and is gone while that is
// down.
class CathedralFrontTableSyncPos_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  Handle<Node> targetNode;
  Vec3 InitOffset{};
};

}  // namespace kivo
