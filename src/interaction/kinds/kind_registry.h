#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "interaction/kinds/behaviour_types.h"
#include "interaction/kinds/custom_types.h"
#include "interaction/kinds/enum_names.h"

namespace kivo {

class IKivoUnit;
class KivoBehaviourDecoratorBase;

// The family that each kind enumeration belongs to.
constexpr auto FamilyOf(EDropperType) { return EKivoBehaviourType::Dropper; }
constexpr auto FamilyOf(EHolderType) { return EKivoBehaviourType::Holder; }
constexpr auto FamilyOf(EDraggerType) { return EKivoBehaviourType::Dragger; }
constexpr auto FamilyOf(EPlacerType) { return EKivoBehaviourType::Placer; }
constexpr auto FamilyOf(ECustomType) { return EKivoBehaviourType::Custom; }
constexpr auto FamilyOf(EDropperCatcherType) { return EKivoBehaviourType::DropperCatcher; }
constexpr auto FamilyOf(ERollbackType) { return EKivoBehaviourType::Rollback; }
constexpr auto FamilyOf(EEatType) { return EKivoBehaviourType::Eatable; }

// What a kind enumerator says of itself, above all the class that is built for it.
struct KivoDescriptionAttribute {
  using Factory = std::unique_ptr<KivoBehaviourDecoratorBase> (*)(std::unique_ptr<IKivoUnit> inner,
                                                                  int behaviourId, int resultId);
  EKivoBehaviourType family = EKivoBehaviourType::Invalid;
  int value = 0;               // the two middle digits of its behaviour ids
  std::string_view name;       // the enumerator's name, by which content asks for it
  bool ordersItself = false;   // it replaces ReOrder, so `specificOrderMethod` may name it
  Factory KivoType = nullptr;  // builds the class
};

// Which class stands for which kind. src/app/kinds/ fills it; the unit factory and the content
// compiler read it.
class KindRegistry {
 public:
  static KindRegistry& Instance();

  // Enters `Class` for `Kind`, in place of any class entered for it before.
  template <auto Kind, class Class>
  void Add() {
    constexpr bool inheritsReOrder = requires {
      requires std::is_same_v<decltype(&Class::ReOrder), PlainReOrder>;
    };
    constexpr std::string_view name = EnumName<Kind>();
    Add({FamilyOf(Kind), static_cast<int>(Kind), name, !inheritsReOrder, &Create<Class>});
  }
  void Add(const KivoDescriptionAttribute& kind);

  // Each answers null for a kind without a class.
  const KivoDescriptionAttribute* Find(EKivoBehaviourType family, std::string_view name) const;
  const KivoDescriptionAttribute* Find(EKivoBehaviourType family, int value) const;
  const KivoDescriptionAttribute* Find(int behaviourId) const;

  std::span<const KivoDescriptionAttribute> All() const { return kinds_; }

 private:
  using PlainReOrder = void (KivoBehaviourDecoratorBase::*)(int, bool);

  template <class Class>
  static std::unique_ptr<KivoBehaviourDecoratorBase> Create(std::unique_ptr<IKivoUnit> inner,
                                                            int behaviourId, int resultId) {
    return std::make_unique<Class>(std::move(inner), behaviourId, resultId);
  }

  std::vector<KivoDescriptionAttribute> kinds_;
};

}  // namespace kivo
