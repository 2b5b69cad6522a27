/*
 * Checks that a save is replaced as a whole or not at all, and that reading copes with damaged or
 * unusual JSON. For the first, SaveFile writes through a file system that fails one chosen call,
 * and the test moves that call forward until a write gets through without a failure. The reading
 * tests plant a text in the data folder with WriteSave and load it through the handlers'
 * instances, after Launch has set the game up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cerrno>

#include "host/save/save_data_handler.h"
#include "support/booted_game.h"

namespace kivo {
namespace {

// Fails its Nth call, and writes only a few bytes at a time.
class FailingFileSystem final : public FileSystem {
 public:
  explicit FailingFileSystem(int failing_call) : calls_left_(failing_call) {}

  // True once the chosen call has been reached. It stays true, since later calls only take the
  // count further below zero.
  bool HasFailed() const { return calls_left_ <= 0; }

  int Open(const std::filesystem::path& path, int flags) override {
    return Fails('o') ? -1 : FileSystem::Open(path, flags);
  }
  ssize_t Write(int file, std::string_view bytes) override {
    return Fails('w') ? -1 : FileSystem::Write(file, bytes.substr(0, 4));
  }
  int Sync(int file) override { return Fails('s') ? -1 : FileSystem::Sync(file); }
  int Close(int file) override {
    // The real close comes first, so that a close reported as failed still gives the descriptor
    // back.
    const int result = FileSystem::Close(file);
    return Fails('c') ? -1 : result;
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Fails('r') ? -1 : FileSystem::Rename(from, to);
  }

  std::string calls;  // A letter for each.

 private:
  bool Fails(char call) {
    calls += call;
    // Set on calls that go through as well. It comes after the real close, so that the reported
    // reason is still this one.
    errno = ENOSPC;
    // Exactly one call fails, the one that brings the count to zero. Whatever cleaning up follows
    // it works again.
    return --calls_left_ == 0;
  }

  int calls_left_;
};

using SaveFileTest = HeadlessGame;

TEST_F(SaveFileTest, IsWhollyOldOrWhollyNewWhicheverOperationFails) {
  Launch();
  // One open, three writes, a sync, a close and the rename itself.
  constexpr int kCallsUpToRename = 7;
  for (int failing_call = 1;; ++failing_call) {
    SCOPED_TRACE(failing_call);
    // A round that fails after the rename leaves the new text behind, so each round needs the old
    // one put back.
    WriteSave("Test.dat", "old");
    FailingFileSystem files(failing_call);
    testing::internal::CaptureStderr();
    SaveFile("Test.dat").Write("all of it", files);
    const std::string told = testing::internal::GetCapturedStderr();

    // Failures at calls 8 to 10 come after the rename: the new text stands and nothing is
    // reported.
    const bool lost = failing_call <= kCallsUpToRename;
    EXPECT_EQ(ReadSave("Test.dat"), lost ? "old" : "all of it");
    EXPECT_EQ(told.find("Test.dat: No space left") != told.npos, lost);
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "Test.dat.tmp"));
    if (files.HasFailed()) continue;
    // Nine bytes, at most four at a time, make three writes: 4, 4 and 1. The whole run is ten
    // calls, so the loop ends in its round 11.
    EXPECT_EQ(files.calls, "owwwscrosc") << "the bytes must be on disk before the rename";
    break;
  }
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST_F(SaveFileTest, OneThatCannotBeParsedIsKeptBesideTheOnesKeptBefore) {
  Launch();
  // The deepest text takes six bytes a level, about 60,000 in all, which stays below 64 KiB, so
  // the depth limit has to refuse it and not the size limit.
  constexpr int kDeep = 10000;  // Far more levels than any record has, and still a small file.
  struct Damaged {
    std::string text;
    std::string reason;  // Part of what is told, where it matters which limit refused the file.
  };
  const Damaged damaged[] = {
      {""},
      {"{\"Datas\":[{\"dayTi"},
      {"[1]"},
      {R"({"Datas":[7]})"},
      {R"({"Datas":[{"bag":{"BagUnitIds":["x"]}}]})"},
      {"\xff\xfe"},
      {std::string(50000, '[')},
      {R"({"zz":)" + Repeated("[", kDeep) + Repeated("]", kDeep) + R"(,"Datas":[]})",
       "nests deeper"},
      {R"({"Datas":[{"bag":)" + Repeated(R"({"a":)", kDeep) + "1" + Repeated("}", kDeep) + "}]}",
       "nests deeper"},
      {R"({"Datas":[]})" + std::string(64 * 1024, ' '), "larger than 64 KiB"}};
  // The first name has no number: Player.dat.bad, then Player.dat.2.bad, up to Player.dat.10.bad
  // for the ten texts.
  const auto kept = [](int number) {
    return number == 1 ? std::string("Player.dat.bad") : fmt::format("Player.dat.{}.bad", number);
  };
  for (int number = 1; const auto& [text, reason] : damaged) {
    SCOPED_TRACE(number);
    WriteSave("Player.dat", text);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(PlayerSaveDataHandlerImpl::Instance().LoadDataFromFile());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, testing::HasSubstr(reason));
    EXPECT_THAT(told, testing::HasSubstr("kept as " + (options.dataDir / kept(number++)).string()));
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "Player.dat"));
  }
  // A second pass, once all are kept, shows that no later file has taken the place of an earlier
  // one.
  for (int number = 1; const auto& [text, reason] : damaged) {
    const std::string name = kept(number++);
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / name)) << name;
    // Compared inside EXPECT_TRUE, so that a mismatch does not print tens of thousands of bytes.
    EXPECT_TRUE(ReadSave(name) == text) << name << " holds another text";
  }
}

TEST_F(SaveFileTest, ReadsKeysInAnyOrderAndSkipsUnknownOnes) {
  Launch();
  WriteSave(
      "KivoSave.dat",
      R"({"old":{"a":[[{}]]},"Datas":[{"UnitPos":"1;2;3","x":[],"UnitID":5,"UnitRot":null}]})");
  // The null rotation reads as an empty text and the absent fields keep their defaults, while the
  // output has its own fixed order of keys.
  EXPECT_EQ(QXSaveDataHandlerImpl::Instance().LoadDataFromFile().value().ToJson(),
            R"({"Datas":[{"InstanceID":0,"UnitID":5,"SceneID":0,"UnitPos":"1;2;3","UnitRot":"",)"
            R"("UnitScale":"","SortingOrder":0,"ContainedInsID":0}]})");
}

}  // namespace
}  // namespace kivo
