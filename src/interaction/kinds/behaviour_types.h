#pragma once

namespace kivo {

// The behaviour families, one bit each. A chain reports Invalid and the bit of each family in it.
enum class EKivoBehaviourType : unsigned {
  Invalid = 1,
  Dropper = 2,
  Holder = 4,
  Dragger = 8,
  Clickable = 16,
  Placer = 32,
  Generate = 64,
  Custom = 128,
  DropperCatcher = 256,
  Rollback = 512,
  Eatable = 1024,
};

constexpr EKivoBehaviourType operator|(EKivoBehaviourType a, EKivoBehaviourType b) {
  return EKivoBehaviourType{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

// A behaviour or result id is a decimal code: family * 10000 + kind * 100 + serial.
constexpr int FamilyDigitOf(int id) { return id / 10000; }
constexpr int KindOf(int id) { return id / 100 % 100; }
constexpr EKivoBehaviourType FamilyOf(int behaviourId) {
  return EKivoBehaviourType{1u << (FamilyDigitOf(behaviourId) & 31)};
}

// How a unit falls.
enum class EDropperType {
  Invalid = 0,
  Role = 1,
  RoleClothes = 2,
  Normal = 3,
  Balloon = 4,
  RoleHeadwear = 5,
};

// Where falling units land.
enum class EDropperCatcherType {
  Invalid = 0,
  Normal = 1,
  Balloon = 2,
};

// How a unit follows a finger.
enum class EDraggerType {
  Invalid = 0,
  ClothesDragger = 1,
  HeadwearDragger = 2,
  RoleDragger = 3,
  Normal = 4,
  TreeSprite = 5,
  MixerCup = 6,
  MixerIngredient = 7,
  MixerJuiceCup = 8,
  Drinkable_WaterContainer_WCShowhide_Dragger = 9,
  TeapotDragger = 10,
  EffectDragger = 11,
  HotelWaterCan = 12,
  HotelPetal = 13,
  SeashoreCoffeeCup = 14,
  ChargableBalloon = 15,
  FakeRoleDragger = 16,
  EmptyHeadNoBodyFakeRole = 17,
  EmptyBodyNoHeadFakeRole = 18,
};

// How a unit is put onto a holder or a character.
enum class EPlacerType {
  Invalid = 0,
  RolePlacer = 1,
  RoleRelatedPlacer = 2,
  RoleClothes = 3,
  RoleHeadWear = 4,
  RoleHandable = 5,
  Normal = 6,
  Balloon = 7,
  DragStartRemoveMask = 8,
  RoleRelatedHeadwear = 9,
  PlacerMakeUp = 10,
  RoleHeadwearCorvaneMask = 11,
};

// What a unit does with the things put onto it.
enum class EHolderType {
  Invalid = 0,
  RoleHolder = 1,
  FakeRoleHolder = 2,
  NoHeadEmptyBodyFakeRole = 3,
  OnlyHeadwearRoleModelHolder = 4,
  AreaDropperHolder = 5,
  Normal = 6,
  ReplaceHolder = 7,
  CathedralFrontTable = 8,
  FruitMixer = 9,
  Macaroon = 10,
  RoundPlateCover = 11,
  RoundPlate = 12,
  FoodPlate = 13,
  LawnPhotographArea = 14,
  Photograph = 15,
  LawnRockingChair = 16,
  LawnPhotoShelf = 17,
  ReadyroomCrown = 18,
  ReadyroomCarRole = 19,
  ReadyroomCar = 20,
  ReadyroomDesk = 21,
  BouquetMaker = 22,
  GiftArea = 23,
  HotelBed = 24,
  HotelWaterPool = 25,
  MakeupBearArea = 26,
  MakeupCenterPlatform = 27,
  SeashoreRightDesk = 28,
  SeashorePlatform = 29,
  PlatformDJ = 30,
  PlatformFront = 31,
  Barbecue = 32,
  BalloonCharger = 33,
  SeaFloat = 34,
  SkyFloating = 35,
  MultiPointHolder = 36,
  CathedralCorvaneCaseFloor = 37,
};

// What becomes of a unit that is eaten.
enum class EEatType {
  Invalid = 0,
  Normal = 1,
  Nothing = 2,
};

// What becomes of a unit that is used up.
enum class ERollbackType {
  Invalid = 0,
  Holder = 1,
  Dispose = 2,
  Default = 3,
};

// These two families have no kinds.
enum class EClickableType { Invalid = 0 };
enum class EGenerateType { Invalid = 0 };

}  // namespace kivo
