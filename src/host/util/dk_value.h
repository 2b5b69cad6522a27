#pragma once

namespace kivo {

// Two to five values handed around as one, mostly as an event's payload: DKValue{index, true}.
// A listener usually names the members itself: auto [unit, held] = e.data<KivoIndex, bool>().
template <class... T>
struct DKValue;

template <class T1, class T2>
struct DKValue<T1, T2> {
  T1 key{};
  T2 value{};
  bool operator==(const DKValue&) const = default;
};

template <class T1, class T2, class T3>
struct DKValue<T1, T2, T3> {
  T1 key{};
  T2 value1{};
  T3 value2{};
  bool operator==(const DKValue&) const = default;
};

template <class T1, class T2, class T3, class T4>
struct DKValue<T1, T2, T3, T4> {
  T1 key{};
  T2 value1{};
  T3 value2{};
  T4 value3{};
  bool operator==(const DKValue&) const = default;
};

template <class T1, class T2, class T3, class T4, class T5>
struct DKValue<T1, T2, T3, T4, T5> {
  T1 key{};
  T2 value1{};
  T3 value2{};
  T4 value3{};
  T5 value4{};
  bool operator==(const DKValue&) const = default;
};

template <class... T>
DKValue(T...) -> DKValue<T...>;

}  // namespace kivo
