#pragma once

namespace kivo {

// The names of the distribution channels. The game runs on Huawei.
struct Platform {
  static constexpr const char* BBK = "bbk";
  static constexpr const char* Huawei = "huawei";
  static constexpr const char* Oppo = "oppo";
  static constexpr const char* Vivo = "vivo";
  static constexpr const char* Xiaomi = "xiaomi";
  static constexpr const char* Qihu = "360";
  static constexpr const char* Ali = "ali";
  static constexpr const char* QQ = "qq";
};

}  // namespace kivo
