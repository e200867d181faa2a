#include "engine/driver/DriverServices.h"

#include "engine/core/Engine.h"

namespace engine {

bool saveScreenshot(Engine&, const std::string&, std::string& why) {
  why = "no renderer";
  return false;
}

bool printSettings(Engine&, std::ostream&, std::string& why) {
  why = "no settings store";
  return false;
}

int writeSetting(Engine&, const std::string&, const std::string&, const std::string&, std::string& why) {
  why = "no settings store";
  return 1;
}

}  // namespace engine
