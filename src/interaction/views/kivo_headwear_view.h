#pragma once

#include <vector>

#include "interaction/views/abs_kivo_view.h"

namespace kivo {

class Renderer;

// Headwear in two parts, between which its wearer is drawn. Either part may be missing, and so
// may the shadow that it casts where it lies, which is drawn behind both.
class KivoHeadwearForeBackView : public AbsKivoView {
 public:
  static constexpr const char* FORE_NODE_NAME = "fore";
  static constexpr const char* BACK_NODE_NAME = "back";

  using AbsKivoView::AbsKivoView;

  Node* ForeNode() const { return foreNode_.Get(); }
  Node* BackNode() const { return backNode_.Get(); }

  // Each numbers its part from `baseOrder` + 2 and answers the last order it took, which is
  // `baseOrder` + 1 for a part that draws nothing.
  int ForeReorder(int baseOrder);
  int BackReorder(int baseOrder);

 private:
  void Build() override;
  int NumberFrom(int lastOrder, bool ifSaveOrder) override;

  Handle<Node> foreNode_;
  Handle<Node> backNode_;
  std::vector<Handle<Renderer>> foreRenderers_;
  std::vector<Handle<Renderer>> backRenderers_;
};

}  // namespace kivo
