#pragma once
// Keeps a label in the selected language: it re-reads its text whenever the locale changes.
#include <functional>
#include <string>
#include <string_view>

#include "platform/behaviour.h"

namespace aq {

class LocaleLabel final : public Behaviour {
 public:
  // Gives the label's text in the selected locale; each subsystem passes its own table lookup.
  std::function<std::string_view()> text;

  void OnCreate() override { Refresh(); }
  void Frame() override;
  void Refresh();

 private:
  std::string locale_;
};

}  // namespace aq
