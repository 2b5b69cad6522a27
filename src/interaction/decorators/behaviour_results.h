#pragma once

#include <memory>
#include <vector>

// Every behaviour carries a result that holds a row of configuration. Nothing acts on one.

namespace kivo {

class IKivoUnit;
struct kivoCreateBResultItem;
struct kivoDefaultBResultItem;
struct kivoDisposeBResultItem;

enum class EBResultType {
  Invalid = 0,
  Default_Nothing = 2,
  Create_New_Units = 4,
  Dispose_Existed_Units = 8,
};
enum class EResDefaultType { Invalid = 0, Nothing = 1 };
enum class EResCreateType { Invalid = 0, Create_N_Units = 1, Create_by_Unit = 2 };
enum class EResDisposeType { Invalid = 0, Dispose_N_Units = 1 };

struct KivoBehaviourResDecoratorBase {
  KivoBehaviourResDecoratorBase(IKivoUnit& behaviour, int resultId)
      : BehaviourDecorator(behaviour), BReusltId(resultId) {}
  virtual ~KivoBehaviourResDecoratorBase() = default;

  IKivoUnit& BehaviourDecorator;  // Owns this result.
  const int BReusltId;
};

// The result of the class that the id names; null for an id that names none.
std::unique_ptr<KivoBehaviourResDecoratorBase> CreateBehaviourResult(IKivoUnit& behaviour,
                                                                     int resultId);

// In each family the row is null if the table has none for the id.

struct KivoDefaultDResultDecoratorBase : KivoBehaviourResDecoratorBase {
  KivoDefaultDResultDecoratorBase(IKivoUnit& behaviour, int resultId);

  const EResDefaultType DefaultType;
  const kivoDefaultBResultItem* const DefaultBResCfg;
};

struct KivoCreateDResultDecoratorBase : KivoBehaviourResDecoratorBase {
  KivoCreateDResultDecoratorBase(IKivoUnit& behaviour, int resultId);

  const EResCreateType CreateType;
  const kivoCreateBResultItem* const CreateBResCfg;
};

struct KivoDisposeDResultDecoratorBase : KivoBehaviourResDecoratorBase {
  KivoDisposeDResultDecoratorBase(IKivoUnit& behaviour, int resultId);

  const EResDisposeType DisposeType;
  const kivoDisposeBResultItem* const DisposeBResCfg;
};

struct DefaultNothingBResult final : KivoDefaultDResultDecoratorBase {
  using KivoDefaultDResultDecoratorBase::KivoDefaultDResultDecoratorBase;
};

struct CreateNUnitsBResult final : KivoCreateDResultDecoratorBase {
  CreateNUnitsBResult(IKivoUnit& behaviour, int resultId);

  std::vector<int> CreateUnitIds;
  std::vector<int> CreateUnitNums;
};

struct CreateRuledByUnit final : KivoCreateDResultDecoratorBase {
  CreateRuledByUnit(IKivoUnit& behaviour, int resultId);

  int TargetUnitID = 0;
};

struct DisposeNUnitsBResult final : KivoDisposeDResultDecoratorBase {
  DisposeNUnitsBResult(IKivoUnit& behaviour, int resultId);

  std::vector<int> DisposeUnitIds;
  std::vector<int> DisposeNums;
};

}  // namespace kivo
