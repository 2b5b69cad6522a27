/*
 * Checks the table writer against a stored file, byte for byte, and against the reader. The round
 * trip fills two rows in every table, writes them, reads them into a second set of tables and
 * compares the columns one by one.
 */
#include "pack/rows/table_writer.h"

#include <gmock/gmock.h>

#include "host/tables/table_reader.h"
#include "host/tables/tables.h"
#include "pack/common/files.h"
#include "support/folders.h"

namespace kivo {
namespace {

TEST(TableWriter, WritesAnEmptyTableExactlyAsAnotherWriterDoes) {
  EXPECT_EQ(WriteTable(*Tables().Named("constant")),
            ReadBytes(SourceFolder() / "tests/fixtures/tables/constant"));
}

TEST(TableWriter, EveryColumnOfEveryTableComesBack) {
  Tables written, read;
  int next = -5;
  // The counter keeps changing the numbers and the text lengths, so columns that were swapped
  // would show.
  const auto text = [&] { return std::string(++next + 100, 'x') + "熊"; };
  for (AnyTable* table : written.All()) {
    for (const int id : {7, -3}) {
      for (const Column& column : table->Row(id)) {
        const auto& field = column.cell.field;
        if (field.index() == 0) *std::get<0>(field) = ++next;
        if (field.index() == 1) *std::get<1>(field) = text();
        // Row 7 gets filled lists while row -3 keeps empty ones, so both forms are written.
        if (field.index() == 2 && id > 0) *std::get<2>(field) = {++next, INT_MIN};
        if (field.index() == 3 && id > 0) *std::get<3>(field) = {"", text()};
      }
    }
    AnyTable& copy = *read.Named(table->Name());
    ReadTable(WriteTable(*table), copy);

    ASSERT_THAT(copy.Ids(), testing::ElementsAre(7, -3));
    for (const int id : copy.Ids()) {
      const std::vector<Column> expected = table->Row(id), actual = copy.Row(id);
      for (size_t i = 0; i < expected.size(); ++i) {
        std::visit(
            [&]<class T>(T* field) { EXPECT_EQ(*std::get<T*>(actual[i].cell.field), *field); },
            expected[i].cell.field);
      }
    }
  }
}

}  // namespace
}  // namespace kivo
