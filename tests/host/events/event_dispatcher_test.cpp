/*
 * Registers listeners on the shared event bus, each adding a mark to one string, so that the
 * string shows who was called and in what order. From this the tests read the rules of the bus:
 * data listeners before plain ones, removal by equality, addresses, votes and stopping.
 */
#include "host/events/event_dispatcher.h"

#include <gmock/gmock.h>

#include "host/progress/bag_item.h"

namespace kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto kEvent = HVGameEvent::PUZZLE_ITEM_COLLECTED;

// Also an Object, so that it can own the listeners it binds and take them all with it when it
// retires.
class EventBusTest : public testing::Test, public Object {
 public:
  void Plain() { heard += "p"; }
  void Data(const CEvent&) { heard += "d"; }

  std::string Dispatch() {
    Events().dispatch(kEvent);
    // Empties the string as well, so each dispatch is judged by itself.
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(EventBusTest, CallsDataListenersFirstAndRemovesOneEqualListenerAtATime) {
  Events().addEventListener(kEvent, Bind(this, &EventBusTest::Plain));
  Events().addEventListener(kEvent, Bind(this, &EventBusTest::Data));
  Events().addEventListener(kEvent, Bind(this, &EventBusTest::Plain));
  EXPECT_EQ(Dispatch(), "dpp");
  // A newly made binding counts as equal when owner and method are the same. Of the two equal
  // listeners one goes and the other stays.
  Events().removeEventListener(kEvent, Bind(this, &EventBusTest::Plain));
  EXPECT_EQ(Dispatch(), "dp");
  Retire();
  EXPECT_EQ(Dispatch(), "");
}

TEST_F(EventBusTest, WalksEachListAsItStoodWhenItsTurnCame) {
  // The data list is already being walked, so the removed Data is still heard. The plain list has
  // not had its turn: Plain is gone from it, and the new "n" is in it.
  Events().addEventListener(
      kEvent, Bind(this, [this](const CEvent&) {
        Events().removeEventListener(kEvent, Bind(this, &EventBusTest::Data));
        Events().removeEventListener(kEvent, Bind(this, &EventBusTest::Plain));
        Events().addEventListener(kEvent, Bind(this, [this] { heard += "n"; }));
      }));
  Events().addEventListener(kEvent, Bind(this, &EventBusTest::Data));
  Events().addEventListener(kEvent, Bind(this, &EventBusTest::Plain));
  EXPECT_EQ(Dispatch(), "dn");
}

TEST_F(EventBusTest, AStoppedEventGoesOnOnlyToTheSameObject) {
  Events().addEventListener(kEvent, Bind(this, [](const CEvent& e) { e.stopPropagation(); }));
  Events().addEventListener(kEvent, Bind(Forever(), [this] { heard += "other"; }));
  Events().addEventListener(kEvent, Bind(this, &EventBusTest::Plain));
  // "other" was added before Plain but belongs to another owner, so the stopped event passes it
  // by.
  EXPECT_EQ(Dispatch(), "p");
}

TEST_F(EventBusTest, AnEventCarriesTheNameThatItGoesByOrIsGiven) {
  const auto listener = Bind(this, [this](const CEvent& e) { (heard += e.name()) += ";"; });
  Events().addEventListener(kEvent, listener);
  Events().addEventListener(EventId("ready"), listener);
  Events().dispatchEvent(kEvent, 1);
  Events().dispatchEvent(EventId("ready"));
  Events().dispatch(kEvent, 1, "harp");
  // An event known by number has an empty name unless the dispatch gives one, hence the leading
  // semicolon.
  EXPECT_EQ(heard, ";ready;harp;");
}

// Stands for a unit's index.
struct Unit {
  std::uint64_t address = 0;
  // The bus looks for this method on the payload, or on the first value of a pair, to learn whom
  // the event is for.
  std::uint64_t EventAddress() const { return address; }
};

TEST_F(EventBusTest, AnAddressedListenerHearsOnlyWhatIsForItOrForEverybody) {
  const auto listen = [this](std::string name, std::uint64_t address) {
    Events().addEventListener(kEvent, Bind(this, [this, name](const CEvent&) { heard += name; }),
                              address);
  };
  listen("1", 1);
  // Address 0 stands for everybody on both sides: this listener hears all events, and an event
  // sent to 0, or without an address, reaches all listeners. Whoever is reached is called in the
  // order of adding.
  listen("*", 0);
  listen("2", 2);
  listen("1'", 1);
  const auto hear = [this](auto payload) {
    Events().dispatch(kEvent, payload);
    return std::exchange(heard, "");
  };
  EXPECT_EQ(hear(Unit{1}), "1*1'");
  EXPECT_EQ(hear(DKValue{Unit{2}, true}), "*2");
  EXPECT_EQ(hear(Unit{3}), "*");
  EXPECT_EQ(hear(Unit{0}), "1*21'");
  EXPECT_EQ(hear(2), "1*21'");
  EXPECT_EQ(Dispatch(), "1*21'");
}

TEST_F(EventBusTest, AnswersYesOnlyWhenSomeoneAnsweredAndNobodySaidNo) {
  using Answer = std::optional<bool>;
  const std::pair<std::vector<Answer>, bool> cases[] = {
      {{}, false}, {{Answer()}, false}, {{Answer(), true}, true}, {{true, false, true}, false}};
  for (const auto& [answers, verdict] : cases) {
    heard.clear();
    Events().clearEvents();
    Events().addEventListener(kEvent, Bind(this, &EventBusTest::Plain));
    for (const Answer answer : answers) {
      Events().addEventListener(kEvent, Bind(this, [this, answer](const CEvent&) {
                                  heard += "a";
                                  return answer;
                                }));
    }
    EXPECT_EQ(Events().dispatchVal(kEvent, 1), verdict);
    // Every listener is still called after a no, and the plain one comes last.
    EXPECT_EQ(heard, std::string(answers.size(), 'a') + "p");
  }
}

TEST_F(EventBusTest, AWrongPayloadEndsTheDispatchWithAnErrorThatNamesIt) {
  Events().addEventListener(
      kEvent, Bind(this, [this](const CEvent& e) { heard += std::to_string(e.data<int>()); }));
  Events().addEventListener(kEvent, Bind(this, &EventBusTest::Plain));
  Events().dispatch(kEvent, EBagItem::Harp);
  const auto send_pair = [] { Events().dispatch(kEvent, DKValue{13, true}); };
  EXPECT_THAT(send_pair, ThrowsMessage<std::logic_error>(
                             HasSubstr("event 128 carries kivo::DKValue<int, bool>")));
  // The enum can be read as an int and gives 13. The pair cannot, and its error ends the dispatch
  // before Plain, so no second "p" follows.
  EXPECT_EQ(heard, "13p");
}

}  // namespace
}  // namespace kivo
