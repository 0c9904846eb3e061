/*
 * Hooks OpenLink to the object's Button, if it has one; an empty url returns false without a log
 * line.
 */
#include "shell/link_button.h"

#include "platform/log.h"
#include "platform/ui.h"
#include "shell/app_services.h"

namespace aq {

void LinkButton_CS::OnCreate() {
  if (auto* b = GetComponent<Button>()) b->onClick.Add(this, [this] { OpenLink(); });
}

bool LinkButton_CS::OpenLink() {
  if (url.empty()) return false;
  if (OpenUrl(url)) return true;
  LogWarn("Could not open " + url);
  return false;
}

}  // namespace aq
