/*
 * Keeps the panels in one process-wide slot, filled from the start with a version that has none,
 * so Current has something to return before Plug.
 */
#include "interaction/manager/interaction_ui.h"

#include "engine/core/immortal.h"

namespace kivo {
namespace {

class NoPanels final : public IInteractionUi {
  void MoveUiCamera(Vec3) override {}
  float CanvasScale() const override { return 1 / kPixelsPerUnit; }
  // Runs the handle before it returns.
  void FakeLoad(Action finishHandle) override { finishHandle(); }
};

struct Socket {
  std::unique_ptr<IInteractionUi> ui = std::make_unique<NoPanels>();
};

}  // namespace

void IInteractionUi::Plug(std::unique_ptr<IInteractionUi> ui) {
  Immortal<Socket>().ui = std::move(ui);
}

IInteractionUi& IInteractionUi::Current() { return *Immortal<Socket>().ui; }

}  // namespace kivo
