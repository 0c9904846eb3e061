#pragma once
// A button that opens a web page in the system browser. The address is the button's own
// parameter; a page that cannot be opened is logged and the game goes on.
#include <string>

#include "platform/behaviour.h"

namespace aq {

class LinkButton_CS final : public Behaviour {
 public:
  std::string url;

  void OnCreate() override;
  // Opens url; false (and one log line) when the device could not.
  bool OpenLink();
};

}  // namespace aq
