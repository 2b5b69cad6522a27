#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/tables/column.h"

// The rows of the configuration tables. Vectors and colours are texts of numbers joined by ";";
// a list item with several values joins them by "|", after its key and a ":" if it has one.

namespace kivo {

// A named value that code looks up by a fixed id.
struct constantItem {
  std::string strVal;

  KIVO_COLUMNS(strVal)
};

// A language (1001 Chinese, 1002 English) and its fonts.
struct localizationItem {
  int id = 0;
  std::string desc;
  std::string languageKey;
  std::string fontPath;
  std::string bagItemInfoNameFont;
  int bagItemInfoNameFontSize = 0;
  std::string bagItemInfoDescFont;
  int bagItemInfoDescFontSize = 0;
  std::string dialogueTxtFont;
  int dialogueTxtSize = 0;
  std::string mapT1TipsImgPath;
  std::string mapT2TipsImgPath;
  std::string mapFutureTipImgPath;

  KIVO_COLUMNS(id, desc, languageKey, fontPath, bagItemInfoNameFont, bagItemInfoNameFontSize,
               bagItemInfoDescFont, bagItemInfoDescFontSize, dialogueTxtFont, dialogueTxtSize,
               mapT1TipsImgPath, mapT2TipsImgPath, mapFutureTipImgPath)
};

// A voice line: its `kivoAudio` id in each language.
struct localizationAudioItem {
  int cn = 0;
  int en = 0;

  // The column named by a language key; 0 for an unknown key.
  int In(std::string_view languageKey) const;

  KIVO_COLUMNS(cn, en)
};

// A text in each language.
struct localizationTextItem {
  std::string cn;
  std::string en;

  // The column named by a language key; empty for an unknown key.
  std::string In(std::string_view languageKey) const;

  KIVO_COLUMNS(cn, en)
};

// What a unit looks like: the view class and the template it shows.
struct kivoAssetItem {
  int id = 0;
  int assetType = 0;
  std::string assetPath;
  std::string assetSize;
  int clothesId = 0;

  KIVO_COLUMNS(id, assetType, assetPath, assetSize, clothesId)
};

// A sound and its resource path.
struct kivoAudioItem {
  std::string audioPath;

  KIVO_COLUMNS(audioPath)
};

// The sprites that a piece of clothing puts on each part of the body.
struct kivoClothesItem {
  std::string leftArm;
  std::string rightArm;
  std::string body;
  std::string leftLeg;
  std::string rightLeg;
  std::string roleModelPic;
  std::string clothesResPath;
  std::string roleModelClothesOffset;
  int ifLeftArm = 0;
  int ifRightArm = 0;
  int ifLeftLeg = 0;
  int ifRightLeg = 0;

  KIVO_COLUMNS(leftArm, rightArm, body, leftLeg, rightLeg, roleModelPic, clothesResPath,
               roleModelClothesOffset, ifLeftArm, ifRightArm, ifLeftLeg, ifRightLeg)
};

// A behaviour result that creates units.
struct kivoCreateBResultItem {
  std::vector<int> createUnitIds;
  std::vector<int> createNums;
  int targetUnitId = 0;

  KIVO_COLUMNS(createUnitIds, createNums, targetUnitId)
};

// The parameters of a custom behaviour; each kind gives them their meaning.
struct kivoCustomBehaviourItem {
  int relatedIntVal = 0;
  std::vector<int> relatedIntVals;
  std::vector<std::string> relatedStrVals;

  KIVO_COLUMNS(relatedIntVal, relatedIntVals, relatedStrVals)
};

// A behaviour result that disposes units.
struct kivoDisposeBResultItem {
  std::vector<int> disposeUnitIds;
  std::vector<int> disposeNums;

  KIVO_COLUMNS(disposeUnitIds, disposeNums)
};

// How a unit is picked up.
struct kivoDraggerBehaviourItem {
  int id = 0;
  std::string behaviourDesc;
  int behaviourId = 0;
  std::string DragColliderNode;
  int DraggerAnimatorType = 0;
  int relatedIntVal = 0;
  std::vector<int> relatedIntVals;

  KIVO_COLUMNS(id, behaviourDesc, behaviourId, DragColliderNode, DraggerAnimatorType, relatedIntVal,
               relatedIntVals)
};

// A floor or shelf that falling units land on.
struct kivoDropperCatcherBehaviourItem {
  std::string dropperHolderArea;

  KIVO_COLUMNS(dropperHolderArea)
};

// Where a piece of headwear sits on the head.
struct kivoHeadwearOffsetItem {
  std::string offset;

  KIVO_COLUMNS(offset)
};

// What a unit holds, and where.
struct kivoHolderBehaviourItem {
  int id = 0;
  std::string behaviourDesc;
  std::vector<int> holdAreaType;
  int behaviourId = 0;
  std::string holderSize;
  int relatedIntVal = 0;
  int TriggerAreaId = 0;
  std::vector<std::string> openStatCollider;
  int defaultOpenState = 0;
  int statAnimType = 0;
  std::vector<std::string> animateParams;
  std::vector<std::string> validUnitIds;
  int kivoRoleId = 0;
  std::string fakeRoleDropOffset;
  std::vector<int> InvalidUnitIds;
  std::string scaleRatio;
  std::vector<std::string> defaultHoldedPlacers;
  int containedNum = 0;
  std::string pointRoot;
  std::string polygonRoot;
  std::vector<std::string> relatedStrVals;

  KIVO_COLUMNS(id, behaviourDesc, holdAreaType, behaviourId, holderSize, relatedIntVal,
               TriggerAreaId, openStatCollider, defaultOpenState, statAnimType, animateParams,
               validUnitIds, kivoRoleId, fakeRoleDropOffset, InvalidUnitIds, scaleRatio,
               defaultHoldedPlacers, containedNum, pointRoot, polygonRoot, relatedStrVals)
};

// Where a unit may be put.
struct kivoPlacerBehaviourItem {
  int id = 0;
  std::string behaviourDesc;
  int behaviourId = 0;
  std::vector<int> holdAreaType;
  int ifClothes = 0;
  int ifHeadwear = 0;
  int ifHandheld = 0;
  int ifEatable = 0;
  int relatedIntVal = 0;

  KIVO_COLUMNS(id, behaviourDesc, behaviourId, holdAreaType, ifClothes, ifHeadwear, ifHandheld,
               ifEatable, relatedIntVal)
};

// A character and what it wears and holds at first.
struct kivoRoleItem {
  int id = 0;
  std::string name;
  int roleEnterAudioId = 0;
  int isRealRole = 0;
  int kivoUnitId = 0;
  int defaultHeadwear = 0;
  int defaultClothes = 0;
  int defaultLeftHand = 0;
  int defaultRightHand = 0;
  std::vector<int> houseDialogueVoice;

  KIVO_COLUMNS(id, name, roleEnterAudioId, isRealRole, kivoUnitId, defaultHeadwear, defaultClothes,
               defaultLeftHand, defaultRightHand, houseDialogueVoice)
};

// A location: its template, music, camera and units.
struct kivoSceneItem {
  int id = 0;
  std::string sceneName;
  int sceneType = 0;
  std::string sceneTemplate;
  int sceneBgmId = 0;
  int firstEnterAudio = 0;
  std::string camDefaultPos;
  std::string camRange;
  std::vector<int> sceneUnits;
  std::vector<std::string> sceneDefaultRoles;

  KIVO_COLUMNS(id, sceneName, sceneType, sceneTemplate, sceneBgmId, firstEnterAudio, camDefaultPos,
               camRange, sceneUnits, sceneDefaultRoles)
};

// The areas in which a holder accepts things.
struct kivoTriggerAreaItem {
  int id = 0;
  std::string desc;
  std::vector<std::string> polygonAreas;

  KIVO_COLUMNS(id, desc, polygonAreas)
};

// A thing in a location: its look, its place and its behaviours in wrapping order.
struct kivoUnitItem {
  int id = 0;
  std::string unitName;
  int unitType = 0;
  std::vector<int> behaviourID;
  std::vector<int> behaviourResId;
  int unitAssetID = 0;
  std::string unitPos;
  std::string unitRotate;
  std::string unitScale;
  int defaultSortOrder = 0;
  int specificOrderMethod = 0;
  int isSyncWithCameraMove = 0;
  std::vector<std::string> syncTriggers;

  KIVO_COLUMNS(id, unitName, unitType, behaviourID, behaviourResId, unitAssetID, unitPos,
               unitRotate, unitScale, defaultSortOrder, specificOrderMethod, isSyncWithCameraMove,
               syncTriggers)
};

// A collectable as the bag shows it; `cn` and `en` are its names.
struct puzzlePropItem {
  int id = 0;
  std::string desc;
  std::string cn;
  std::string en;
  std::string puzzleItemPath;
  std::string puzzleTipPath;
  std::string puzzleItemBigPath;

  // The column named by a language key; empty for an unknown key.
  std::string In(std::string_view languageKey) const;

  KIVO_COLUMNS(id, desc, cn, en, puzzleItemPath, puzzleTipPath, puzzleItemBigPath)
};

// The column of a per-language row that a language key names; null for an unknown key.
template <class Row>
decltype(&Row::cn) LanguageColumn(std::string_view languageKey) {
  if (languageKey == "cn") return &Row::cn;
  if (languageKey == "en") return &Row::en;
  return nullptr;
}

// A row that counts only by being there.
struct EmptyItem {
  KIVO_COLUMNS()
};

struct kivoBehaviourItem : EmptyItem {};
struct kivoBResultItem : EmptyItem {};
struct kivoClickableBehaviourItem : EmptyItem {};
struct kivoDefaultBResultItem : EmptyItem {};
struct kivoDropperBehaviourItem : EmptyItem {};
struct kivoEatableBehaviourItem : EmptyItem {};
struct kivoGenerateBehaviourItem : EmptyItem {};
struct kivoRollbackBehaviourItem : EmptyItem {};

}  // namespace kivo
