#pragma once

namespace kivo {

// The range of sorting orders that something occupies.
struct KivoRenderOrder {
  int OrderMin = 0;
  int OrderMax = 0;

  // A range that has not been assigned yet.
  static const KivoRenderOrder RenderDefault;

  bool operator==(const KivoRenderOrder&) const = default;
};
inline constexpr KivoRenderOrder KivoRenderOrder::RenderDefault{-1, -1};

// Takes sorting orders upward from a base: a scene, a unit, a view or a part of a body.
class IKivoSorter {
 public:
  virtual KivoRenderOrder RenderOrder() const = 0;
  virtual void SetRenderOrder(KivoRenderOrder order) = 0;
  // Gives out sorting orders above `baseOrder`, and keeps the range used if `ifSaveOrder`.
  virtual void ReOrder(int baseOrder, bool ifSaveOrder) = 0;
  // The key by which a scene stacks its units, lowest at the back.
  virtual float OrderCondition() const = 0;

 protected:
  ~IKivoSorter() = default;
};

class ILoadState {
 public:
  virtual bool IfLoaded() const = 0;

 protected:
  ~ILoadState() = default;
};

}  // namespace kivo
