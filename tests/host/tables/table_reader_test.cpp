/*
 * Checks that the table reader takes real table files, refuses broken streams with a telling
 * TableError, and never leaves a half-read table behind. Whole tables come from the fixture
 * folder, while the broken streams are put together from small record builders wrapped by Stream.
 * One test then cuts and alters a good file at each byte. The last one covers DataManager, which
 * throws for a missing table but only reports a missing row.
 */
#include "host/tables/table_reader.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/resources/resources.h"
#include "host/tables/data_manager.h"
#include "support/folders.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Fixture(const std::string& name) {
  return ReadFile(SourceFolder() / "tests/fixtures/tables" / name).value();
}

// Built from a pointer and a length, since the zero bytes inside a number would end a plain C
// string.
std::string Int(int value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

// A stream whose root has the id 1.
std::string Stream(const std::string& records) {
  // Starting from a char keeps the leading zero byte, which a string literal would lose.
  return '\0' + Int(1) + Int(-1) + Int(1) + Int(0) + records + '\x0b';
}
std::string ObjectArray(int id, int length) { return '\x10' + Int(id) + Int(length); }
std::string Reference(int id) { return '\x09' + Int(id); }
// A single record that stands for `count` values, so a few bytes can claim a huge number of them.
std::string Nulls(int count) { return '\x0e' + Int(count); }

TEST(TableReader, ReadsTheFilesOfAnotherWriter) {
  Tables tables;
  ReadTable(Fixture("constant"), tables.p_constant);
  ReadTable(Fixture("kivoDropperBehaviour"), tables.p_kivoDropperBehaviour);
  ReadTable(Fixture("kivoUnit"), tables.p_kivoUnit);

  EXPECT_TRUE(tables.p_constant.Dict.IsEmpty());
  // The ids come in this order and not sorted, which ElementsAre checks too.
  EXPECT_THAT(tables.p_kivoDropperBehaviour.Ids(), ElementsAre(10301, 10101, 10201));
  const kivoUnitItem gift = tables.p_kivoUnit.Dict.Get(13079);
  EXPECT_EQ(gift.unitName, "礼物");
  EXPECT_THAT(gift.behaviourID, ElementsAre(30401, 50601, 73401));
  EXPECT_THAT(gift.behaviourResId, ElementsAre(10101, 10101, 10101));
  EXPECT_EQ(gift.unitAssetID, 501);
  EXPECT_EQ(gift.unitPos, "1.5;-2.25");
  EXPECT_EQ(gift.defaultSortOrder, -3);
  EXPECT_THAT(gift.syncTriggers, ElementsAre("base/top"));
  const kivoUnitItem bare = tables.p_kivoUnit.Dict.Get(7);
  EXPECT_EQ(bare.unitName, std::string(200, 'x'));
  EXPECT_TRUE(bare.behaviourID.empty() && bare.syncTriggers.empty() && bare.unitPos.empty());
}

TEST(TableReader, SaysWhatIsWrongWithAStream) {
  std::string deep;
  // Each array holds one value, the next array, which makes a chain of 99,999 levels. The reader
  // has to stop at a limit of its own before the call stack could run out.
  for (int id = 1; id < 100'000; ++id) deep += ObjectArray(id, 1);
  // Each stream goes with a part of the message it must cause. The fixture is a sound table of
  // another class. The first INT_MAX case agrees with itself, as the array is as long as its run
  // of nulls, so only a cap on the number of values can refuse it. In the next one the run
  // overshoots an array of two.
  const std::pair<std::string, const char*> cases[] = {
      {"not a table", "no stream header"},
      {Stream(""), "no root object"},
      {Fixture("constant"), "QXExcelDataClass.kivoUnit"},
      {Stream(ObjectArray(1, 1) + Reference(2) + ObjectArray(2, 1) + Reference(1)), "cycle"},
      {Stream(ObjectArray(1, 1) + Reference(9)), "missing object 9"},
      {Stream(ObjectArray(1, 0) + ObjectArray(1, 0)), "used twice"},
      {Stream(ObjectArray(1, INT_MAX) + Nulls(INT_MAX)), "too many values"},
      {Stream(ObjectArray(1, 2) + Nulls(INT_MAX)), "run of nulls"},
      {Stream(ObjectArray(1, -1)), "negative count"},
      {Stream(deep), "nested too deeply"},
  };
  for (const auto& [bytes, reason] : cases) {
    Tables tables;
    EXPECT_THAT([&] { ReadTable(bytes, tables.p_kivoUnit); },
                ThrowsMessage<TableError>(AllOf(HasSubstr("table kivoUnit"), HasSubstr(reason))));
  }
}

TEST(TableReader, SurvivesEveryCutAndEveryChangedByte) {
  const std::string whole = Fixture("kivoUnit");
  Tables tables;
  ReadTable(whole, tables.p_kivoUnit);
  const std::vector<int> original = tables.p_kivoUnit.Ids();
  // The longest cut lacks just the last byte, and even that must be refused.
  for (size_t at = 0; at < whole.size(); ++at) {
    EXPECT_THROW(ReadTable(whole.substr(0, at), tables.p_kivoUnit), TableError) << at;
    // The masks flip the lowest bit, the lower seven and all eight. None is zero, so the byte
    // always differs from the original.
    for (const char flip : {'\x01', '\x7f', '\xff'}) {
      std::string changed = whole;
      changed[at] ^= flip;
      try {
        ReadTable(changed, tables.p_kivoUnit);
      } catch (const TableError&) {
        // The table held rows from an earlier read, so being empty shows that a failed read clears
        // it.
        EXPECT_TRUE(tables.p_kivoUnit.Dict.IsEmpty()) << at;
        continue;
      }
      // Values may have changed, even in rows that share them, but no row is lost or made up:
      // a changed byte can change one row's id at the most.
      const std::vector<int> read = tables.p_kivoUnit.Ids();
      ASSERT_EQ(read.size(), original.size()) << at;
      EXPECT_LE(
          std::ranges::count_if(read, [&](int id) { return !std::ranges::count(original, id); }), 1)
          << at;
    }
  }
}

TEST(DataManager, NamesAMissingTableOrRow) {
  Resources::SetFolder(SourceFolder() / "tests/fixtures");
  EXPECT_THAT([] { DataManager::Instance().LoadAll(); },
              ThrowsMessage<TableError>("the table constant is missing"));

  testing::internal::CaptureStderr();
  // A row that is not there gives null and a line on stderr, so callers have to check the pointer.
  EXPECT_EQ(DataManager::Instance().GetKivoUnitItemByID(5), nullptr);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("can't find the id 5 in kivoUnit"));
}

}  // namespace
}  // namespace kivo
