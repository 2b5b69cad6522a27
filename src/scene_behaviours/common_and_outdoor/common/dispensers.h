#pragma once

#include <map>
#include <optional>
#include <string>

#include "behaviours/move/draggers/hand_over.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// Scenery that never runs out: a drag from one of its areas pulls out a new unit. The areas are its
// colliders, and each one's name says which unit. A second finger makes the first let go.
class Dispenser : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void Dispose() override;

 protected:
  // The row of the unit that an area gives, if it gives one.
  virtual std::optional<int> UnitOfArea(const std::string& name) const = 0;

 private:
  void OnBeginDragHandle(const KivoGesture& gesture);

  DragHandOver handOver_;
};

// The flower stand. Its areas are named by the rows of their flowers.
class ReadyroomBouquetArea_CB final : public Dispenser {
 public:
  using Dispenser::Dispenser;

 private:
  std::optional<int> UnitOfArea(const std::string& name) const override;
};

// The seashore's left desk, with the areas "1" to "3".
class SeashoreLeftDesk_CB : public Dispenser {
 public:
  using Dispenser::Dispenser;

 protected:
  std::map<std::string, int> AreaUnitDict = {{"1", 16011}, {"2", 16009}, {"3", 16010}};

 private:
  std::optional<int> UnitOfArea(const std::string& name) const override;
};

// The same for the food on the right desk.
class SeashoreRihgtDeskFoodArea_CB final : public SeashoreLeftDesk_CB {
 public:
  using SeashoreLeftDesk_CB::SeashoreLeftDesk_CB;
  void SetUp() override;
};

}  // namespace kivo
