/*
 * Turns a command line into one headless run of the game and a printed list of figures. ParseArgs
 * fills an Options and refuses bad values or combinations; Run then checks scenes and files,
 * builds the app, stores the --set values, loads the scene and steps it at 60 fixed frames a
 * simulated second. Scripted taps, the bot and a replay act on the engine's input ahead of the
 * frame that reads it, while a recorder may listen to what is delivered. StartOf and ApplyStart
 * are the two ends of one format, so a start option added to one needs the other.
 */
#include "aqsim/sim.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/game_registry.h"
#include "aqsim/bot.h"
#include "aqsim/sim_pets.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/prefs.h"
#include "platform/session_record.h"
#include "platform/sim_hooks.h"
#include "platform/ui.h"

#ifdef __linux__
#include <unistd.h>
#endif

namespace aq::sim {
namespace {

// A plain decimal number: no leading space, no hexadecimal, no "inf" or "nan".
bool ParseDouble(const std::string& s, double& out) {
  // This test stops what strtod would let through at the front, such as " 5" or "inf". A signed
  // "-inf" gets past it and is refused by isfinite below, as is "1e400", which overflows to
  // infinity.
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '+' || s[0] == '.'))
    return false;
  if (s.find_first_of("xX") != std::string::npos) return false;
  char* end = nullptr;
  // The end pointer must land on the terminator, so "12abc" fails, and so does a lone ".", where
  // strtod converts nothing and leaves end at the start.
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// Arguments are echoed in errors only this far, so a huge one still gives a readable line.
std::string Echo(const std::string& v) {
  constexpr size_t kMax = 40;
  // Built by appending: GCC 12 warns falsely on "literal" + string here.
  std::string out(1, '\'');
  if (v.size() <= kMax) return out.append(v).append(1, '\'');
  // Byte 40 exists here because the text is longer than that. If it continues a character, the cut
  // moves back to that character's first byte: with a three-byte character at bytes 39 to 41, the
  // cut becomes 39.
  size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  out.append(v, 0, cut).append("...' (").append(std::to_string(v.size())).append(" bytes)");
  return out;
}

// Simulated seconds and tap times stay within a week of play: enough for any run, and far from
// where frame counts or llround could overflow.
constexpr double kMaxSeconds = 7 * 24 * 3600.0;
// Up to this size a float still resolves sixteenths, so narrowing the parsed doubles in ParseTap
// loses nothing visible.
constexpr double kMaxCoordinate = 1e6;

// Splits at the first '=', so a value may hold more of them: "a=b=c" gives key "a" and value
// "b=c". An empty value is accepted, an empty key is not.
bool ParseKeyValue(const std::string& s, std::pair<std::string, std::string>& kv) {
  auto eq = s.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  kv = {s.substr(0, eq), s.substr(eq + 1)};
  return true;
}

bool ParseTap(const std::string& s, Tap& t) {
  auto comma = s.find(',');
  auto at = s.find('@');
  if (comma == std::string::npos || at == std::string::npos || at < comma) return false;
  double x, y, when;
  if (!ParseDouble(s.substr(0, comma), x) || !ParseDouble(s.substr(comma + 1, at - comma - 1), y) ||
      !ParseDouble(s.substr(at + 1), when) || when < 0 || when > kMaxSeconds ||
      std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate)
    return false;
  t = {static_cast<float>(x), static_cast<float>(y), when};
  return true;
}

// NAME@T: a button by its object's name, tapped at second T.
bool ParsePress(const std::string& s, Tap& t) {
  // The last '@' is the separator, so an object's name may contain one itself. An empty name is
  // refused because Run tells a press from a plain tap by the button field not being empty.
  auto at = s.rfind('@');
  double when;
  if (at == std::string::npos || at == 0 || !ParseDouble(s.substr(at + 1), when) || when < 0 || when > kMaxSeconds)
    return false;
  t = {0.0f, 0.0f, when, s.substr(0, at)};
  return true;
}

// The screen centre of an active, interactable button of that name, if one is showing.
std::optional<Vec2> ButtonOnScreen(const Engine& engine, const std::string& name) {
  // Several objects can share a name, so a hidden or disabled one is passed over and the search
  // goes on to the next.
  for (const SceneObject* o : engine.AllObjects()) {
    if (o->name != name || !o->ActiveInHierarchy()) continue;
    const Button* b = o->GetComponent<Button>();
    const RectTransform* rt = o->GetComponent<RectTransform>();
    if (b && rt && b->IsInteractable()) return Canvas::CanvasToScreen(rt->CanvasRect().Center());
  }
  return std::nullopt;
}

// Tells whether the save holds the value that --set would have stored for the same text. Both
// sides go through ClassifyValue, so "5" is compared as an int and "5.0" as a float. A missing key
// does not match, even when the wanted value is 0 or empty.
bool PrefMatches(const std::pair<std::string, std::string>& kv) {
  if (!Prefs::HasKey(kv.first)) return false;
  switch (ClassifyValue(kv.second)) {
    // A key that reads back as non-empty text does not count as an int, whatever number GetInt
    // gives for it.
    case ValueKind::Int: return Prefs::GetInt(kv.first) == std::atoi(kv.second.c_str()) && Prefs::GetString(kv.first).empty();
    // The tolerance is absolute. From 16 upwards neighbouring floats lie further apart than 1e-6,
    // so there it amounts to exact equality.
    case ValueKind::Float: return std::fabs(Prefs::GetFloat(kv.first) - std::strtof(kv.second.c_str(), nullptr)) < 1e-6f;
    case ValueKind::String: return Prefs::GetString(kv.first) == kv.second;
  }
  return false;
}

// Resident memory of this process in KiB (0 where the system does not say).
long ResidentKb() {
#ifdef __linux__
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    long pages = 0, resident = 0;
    // The second number in statm is the resident size in pages. With 4096-byte pages, 2500 of them
    // give 10000 KiB.
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    if (n == 2) return resident * (sysconf(_SC_PAGESIZE) / 1024);
  }
#endif
  return 0;
}

}  // namespace

// Chooses the type by the text alone: "12" and "+12" are ints, "1.5" and "5." are floats, "1e3" is
// a string because it has no decimal point. Both --set and --until-pref depend on this choice, so
// a change here changes what is stored and what is matched.
ValueKind ClassifyValue(const std::string& v) {
  if (v.empty()) return ValueKind::String;
  size_t i = (v[0] == '-' || v[0] == '+') ? 1 : 0;
  // A bare sign leaves no characters to check, so "-" starts out false here and ends up as a
  // string.
  bool digits = i < v.size();
  for (size_t k = i; k < v.size(); ++k) digits &= std::isdigit(static_cast<unsigned char>(v[k])) != 0;
  if (digits) {
    // strtoll sets errno on overflow but does not clear it on success, so a stale value has to be
    // wiped first. A whole number outside 32 bits, such as 3000000000, falls through and, having
    // no point, becomes a string.
    errno = 0;
    long long n = std::strtoll(v.c_str(), nullptr, 10);
    if (errno == 0 && n >= INT32_MIN && n <= INT32_MAX) return ValueKind::Int;
  }
  double d;
  if (v.find('.') != std::string::npos && ParseDouble(v, d)) return ValueKind::Float;
  return ValueKind::String;
}

// Walks the arguments once, left to right. A repeated single-value option keeps its last value,
// while --set, --tap and --press add up in the order given. Rules that span several options are
// checked after the loop, so their order on the command line does not matter.
std::optional<Options> ParseArgs(const std::vector<std::string>& args, std::string& error) {
  Options o;
  bool sizeGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i past it, so the loop does not read it as an
    // option. It does not look at the value: one that starts with dashes is taken as it is.
    auto need = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--scene") {
      if (!need(o.scene)) return std::nullopt;
      // The comma expression sets the error first and then returns nullopt; the same form is used
      // for the failures below.
      if (o.scene.empty()) return error = "--scene needs a scene name", std::nullopt;
    } else if (a == "--seconds") {
      double s;
      if (!need(v)) return std::nullopt;
      if (!ParseDouble(v, s) || s <= 0 || s > kMaxSeconds)
        return error = "--seconds: " + Echo(v) + " is not a number of seconds from 0 to 604800", std::nullopt;
      o.seconds = s;
    } else if (a == "--seed") {
      if (!need(v)) return std::nullopt;
      char* end = nullptr;
      errno = 0;
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      // strtoull accepts leading spaces and a sign, and turns "-1" into a huge number, so the
      // digits are checked separately. errno catches what is too large, such as
      // 18446744073709551616.
      const bool digits =
          !v.empty() && std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
      if (!digits || *end || errno) return error = "--seed: " + Echo(v) + " is not a whole number (0 to 18446744073709551615)", std::nullopt;
      o.seed = s;
    } else if (a == "--prefs") {
      if (!need(o.prefsPath)) return std::nullopt;
      if (o.prefsPath.empty()) return error = "--prefs needs a file name", std::nullopt;
    } else if (a == "--set") {
      std::pair<std::string, std::string> kv;
      if (!need(v)) return std::nullopt;
      if (!ParseKeyValue(v, kv)) return error = "--set: " + Echo(v) + " is not KEY=VALUE", std::nullopt;
      o.sets.push_back(kv);
    } else if (a == "--locale") {
      if (!need(o.locale)) return std::nullopt;
      // Refused here so that Run can pin the locale without checking it again.
      if (Locales::IndexOf(o.locale) < 0) return error = "--locale: unknown locale " + Echo(o.locale) + " (en, ja, ko, th, vi, es)", std::nullopt;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--keep-tank") {
      o.keepTank = true;
    } else if (a == "--pets") {
      if (!need(v)) return std::nullopt;
      // ParsePetList sets its own error line, and it clears the list first, so a second --pets
      // replaces the first.
      if (!ParsePetList(v, o.pets, error)) return std::nullopt;
    } else if (a == "--trace") {
      double s;
      if (!need(v)) return std::nullopt;
      // At least one frame apart, so a tiny interval cannot round to no trace at all.
      if (!ParseDouble(v, s) || s < 1.0 / 60.0 || s > kMaxSeconds)
        return error = "--trace: " + Echo(v) + " is not a number of seconds from 1/60 to 604800", std::nullopt;
      o.traceEvery = s;
    } else if (a == "--until-scene") {
      if (!need(o.untilScene)) return std::nullopt;
      if (o.untilScene.empty()) return error = "--until-scene needs a scene name", std::nullopt;
    } else if (a == "--until-pref") {
      std::pair<std::string, std::string> kv;
      if (!need(v)) return std::nullopt;
      if (!ParseKeyValue(v, kv)) return error = "--until-pref: " + Echo(v) + " is not KEY=VALUE", std::nullopt;
      o.untilPref = kv;
    } else if (a == "--tap") {
      Tap t;
      if (!need(v)) return std::nullopt;
      if (!ParseTap(v, t)) return error = "--tap: " + Echo(v) + " is not X,Y@T (|X|, |Y| up to 1000000, T from 0 to 604800)", std::nullopt;
      // Taps and presses share one list; Run goes through it in this order on each frame.
      o.taps.push_back(t);
    } else if (a == "--press") {
      Tap t;
      if (!need(v)) return std::nullopt;
      if (!ParsePress(v, t)) return error = "--press: " + Echo(v) + " is not NAME@T (T from 0 to 604800)", std::nullopt;
      o.taps.push_back(t);
    } else if (a == "--now") {
      if (!need(v)) return std::nullopt;
      o.now = DateTime::Parse(v);
      if (!o.now) return error = "--now: " + Echo(v) + " is not a date like 3/1/2027 9:00:00 AM", std::nullopt;
    } else if (a == "--record") {
      if (!need(o.recordPath)) return std::nullopt;
      if (o.recordPath.empty()) return error = "--record needs a file name", std::nullopt;
    } else if (a == "--replay") {
      if (!need(o.replayPath)) return std::nullopt;
      if (o.replayPath.empty()) return error = "--replay needs a file name", std::nullopt;
    } else if (a == "--shot") {
      if (!need(o.shotPath)) return std::nullopt;
      if (o.shotPath.empty()) return error = "--shot needs a file name", std::nullopt;
    } else if (a == "--size") {
      if (!need(v)) return std::nullopt;
      auto x = v.find('x');
      double w, h;
      // The split is at the first 'x', and fractions are refused before the casts to int, so
      // "1280.5x720" is an error rather than 1280.
      if (x == std::string::npos || !ParseDouble(v.substr(0, x), w) || !ParseDouble(v.substr(x + 1), h) || w < 16 ||
          h < 16 || w > 8192 || h > 8192 || w != std::floor(w) || h != std::floor(h))
        return error = "--size: " + Echo(v) + " is not WxH (16 to 8192 pixels each)", std::nullopt;
      o.shotW = static_cast<int>(w);
      o.shotH = static_cast<int>(h);
      sizeGiven = true;
    } else {
      error = "unknown argument " + Echo(a);
      return std::nullopt;
    }
  }
  // The size fields have defaults, so only the flag can tell whether a size was asked for.
  if (sizeGiven && o.shotPath.empty()) return error = "--size needs --shot FILE.png", std::nullopt;
  if (o.keepTank && !o.autoplay) return error = "--keep-tank needs --autoplay", std::nullopt;
  // What may still go with a replay is --shot and --trace, which observe the run without feeding
  // it.
  if (!o.replayPath.empty()) {
    // A replay starts as its recording did and runs as long; nothing else may steer it.
    for (const std::string& a : args)
      if (a == "--scene" || a == "--seconds" || a == "--seed" || a == "--prefs" || a == "--set" || a == "--locale" ||
          a == "--autoplay" || a == "--keep-tank" || a == "--until-scene" || a == "--until-pref" || a == "--tap" || a == "--press" ||
          a == "--size" || a == "--record" || a == "--pets" || a == "--now")
        return error = "--replay takes its start from the file; " + a + " cannot go with it", std::nullopt;
  }
  // A recording does not keep the clock, so its replay could not read the same days.
  if (!o.recordPath.empty() && o.now) return error = "--record keeps no clock; --now cannot go with it", std::nullopt;
  if (!o.recordPath.empty() && !o.prefsPath.empty())
    return error = "--record starts from a fresh save; --prefs cannot go with it", std::nullopt;
  return o;
}

namespace {
// 32 MiB, that is 33554432 bytes; Run shifts it back by 20 bits to print the figure in its
// message.
constexpr size_t kRecordCap = 32u << 20;

// The start options a recording keeps, and back.
SessionStart StartOf(const Options& o, const std::string& scene, int w, int h) {
  // The scene and size come in as arguments because the options may leave them open: Run passes
  // the scene it settled on and the screen size the app was really given, so a replay does not
  // depend on defaults.
  SessionStart s;
  s.Add("seed", std::to_string(o.seed));
  s.Add("scene", scene);
  if (!o.locale.empty()) s.Add("locale", o.locale);  // pinned for the run; else the save decides
  s.Add("size", std::to_string(w) + "x" + std::to_string(h));
  for (auto& [k, v] : o.sets) s.Add("set", k + "=" + v);
  for (const std::string& p : o.pets) s.Add("pet", p);
  return s;
}

// Puts a recording's start into the options, with the checks ParseArgs would make for the locale,
// the size range, the stored values and the pets. Values are appended to o.sets, which is empty at
// this point because --set cannot go with --replay. On failure the options may be half filled, so
// the caller must drop them.
bool ApplyStart(const SessionStart& s, Options& o, std::string& why) {
  const auto seed = s.Get("seed");
  const auto scene = s.Get("scene");
  const auto size = s.Get("size");
  if (!seed || !scene || !size) return why = "damaged: seed, scene or size missing", false;
  o.seed = std::strtoull(seed->c_str(), nullptr, 10);
  o.scene = *scene;
  if (auto locale = s.Get("locale")) {
    if (Locales::IndexOf(*locale) < 0) return why = "damaged: unknown locale " + Echo(*locale), false;
    o.locale = *locale;
  }
  if (std::sscanf(size->c_str(), "%dx%d", &o.shotW, &o.shotH) != 2 || o.shotW < 16 || o.shotH < 16 ||
      o.shotW > 8192 || o.shotH > 8192)
    return why = "damaged: bad size '" + *size + "'", false;
  for (const std::string& kv : s.All("set")) {
    std::pair<std::string, std::string> p;
    if (!ParseKeyValue(kv, p)) return why = "damaged: bad stored value '" + kv + "'", false;
    o.sets.push_back(p);
  }
  const std::vector<std::string> pets = s.All("pet");
  if (!pets.empty()) {
    // The pets are joined back into "a,b,c" so that ParsePetList applies the same limits and name
    // checks as on the command line.
    std::string list;
    for (const std::string& p : pets) list += (list.empty() ? "" : ",") + p;
    std::string bad;
    if (!ParsePetList(list, o.pets, bad)) return why = "damaged: " + bad, false;
  }
  return true;
}
}  // namespace

// Checks what it can before the app exists, and returns 2 for a refused set-up. Running out of
// frames without meeting an --until condition is not a failure and still returns 0.
int Run(const Options& given, std::ostream& out, std::ostream& err) {
  // A copy, because a replay overwrites the start options with those from its file.
  Options o = given;
  std::optional<SessionPlayer> player;
  if (!o.replayPath.empty()) {
    std::string why;
    auto file = ReadSession(o.replayPath, why);
    if (!file || !ApplyStart(file->start, o, why)) {
      err << "--replay " << Echo(o.replayPath) << ": " << why << "\n";
      return 2;
    }
    player.emplace(std::move(*file));
  }
  if (!o.shotPath.empty() && !ScreenshotMaker()) {
    err << "--shot: this build has no drawing backend\n";
    return 2;
  }
  std::string scene = o.scene;
  if (scene.empty()) {
    const char* first = StartSceneName();
    if (!first) {
      err << "no scene registered at build index 0; pass --scene NAME\n";
      return 2;
    }
    scene = first;
  }
  if (!Scenes::Find(scene)) {
    err << "unknown scene " << Echo(scene) << "\n";
    return 2;
  }
  // Scene names are checked here, where every scene is registered: a stop that can never hold
  // would run to the end silently.
  if (!o.untilScene.empty() && !Scenes::Find(o.untilScene)) {
    err << "--until-scene: unknown scene " << Echo(o.untilScene) << "\n";
    return 2;
  }
  // A file the user names is refused, not moved aside: that is only for the game's own save.
  if (!o.prefsPath.empty()) {
    if (std::string why = Prefs::NotAStore(o.prefsPath); !why.empty()) {
      err << "--prefs: " << Echo(o.prefsPath) << " " << why << "; not using it\n";
      return 2;
    }
  }
  HeadlessOptions ho;
  ho.seed = o.seed;
  ho.prefsPath = o.prefsPath;
  // A replay needs the recorded size even without a shot, since its events hold screen positions.
  // Otherwise the headless defaults stand.
  if (!o.shotPath.empty() || player) {
    ho.screenWidth = o.shotW;
    ho.screenHeight = o.shotH;
  }
  // Set before the app is built, so that anything read from the clock during start-up and scene
  // load sees the chosen date.
  if (o.now) SetFakeNow(o.now);
  HeadlessApp app(ho);
  // This can be asked only once the app is up, and it is the one failure in Run that returns 1.
  if (!Assets::Problem().empty()) {
    err << "aqsim: cannot start: " << Assets::Problem() << "\n";
    return 1;
  }
  Engine& engine = app.GetEngine();
  if (!o.locale.empty()) Locales::Pin(o.locale);
  // Clears the pin on whichever return is taken below, so it does not carry over to code that runs
  // after this call.
  struct Unpin {
    ~Unpin() { Locales::Pin(""); }
  } unpin;
  {
    // The braces end the batch before the scene loads. A key given twice keeps its later value, as
    // the sets are applied in order.
    Prefs::Batch batch;
    for (auto& [k, v] : o.sets) {
      switch (ClassifyValue(v)) {
        case ValueKind::Int: Prefs::SetInt(k, std::atoi(v.c_str())); break;
        case ValueKind::Float: Prefs::SetFloat(k, std::strtof(v.c_str(), nullptr)); break;
        case ValueKind::String: Prefs::SetString(k, v); break;
      }
    }
  }
  // A run that opens on a later scene still carries what the menu would have made.
  if (const char* first = StartSceneName(); !first || scene != first) PlaceCarriedObjects();
  engine.LoadSceneNow(scene);
  // Has to follow the load: PlacePets looks at the active scene's name and does nothing unless it
  // is a tank.
  PlacePets(o.pets);
  SessionRecorder recorder;
  if (!o.recordPath.empty()) {
    std::string why;
    if (!recorder.Open(o.recordPath, StartOf(o, scene, ho.screenWidth, ho.screenHeight), kRecordCap, why)) {
      err << "--record: " << why << "\n";
      return 2;
    }
    // Listening to delivered input records scripted taps and the bot's alike. The events carry the
    // clock's frame, by which a replay hands them out again.
    engine.Input().onDelivered = [&recorder, &engine](char kind, Vec2 screen) {
      SessionEvent e;
      e.frame = engine.GetClock().frame;
      e.kind = static_cast<SessionEvent::Kind>(kind);
      e.screen = screen;
      recorder.Add(e);
    };
  }
  std::optional<Bot> bot;
  if (o.autoplay) {
    const char* sell = std::getenv("AQSIM_BOT_SELL");
    // The second field is the leave to buy the egg, so --keep-tank turns it off.
    bot.emplace(BotOptions{o.seed, !o.keepTank, sell && *sell == '1'});
    // Tuning aid: the bot says what it buys and why.
    if (const char* v = std::getenv("AQSIM_BOT_LOG"); v && *v == '1') bot->log = &err;
  }
  // Zero when no trace was asked for, which switches the trace off in the loop. An interval of 0.5
  // s gives 30 frames.
  const auto traceFrames = static_cast<uint64_t>(std::llround(o.traceEvery / (1.0 / 60.0)));

  constexpr double kDt = 1.0 / 60.0;
  // Rounded, not truncated: a quotient that lands a hair under 600 for ten seconds must still give
  // 600 frames. A replay takes its length from the file.
  const auto frames = player ? player->File().frames : static_cast<uint64_t>(std::llround(o.seconds / kDt));
  std::vector<bool> pressed(o.taps.size(), false), released(o.taps.size(), false);
  // The point of each press is kept so that its release lands on the same spot, even if the camera
  // or the button has moved in between.
  std::vector<Vec2> tapAt(o.taps.size());
  uint64_t frame = 0;
  const auto start = std::chrono::steady_clock::now();
  for (; frame < frames; ++frame) {
    const double now = frame * kDt;
    for (size_t i = 0; i < o.taps.size(); ++i) {
      const Tap& tap = o.taps[i];
      // The release is tested first, so a tap pressed on one frame is let go on the next and the
      // game sees the two apart.
      if (pressed[i] && !released[i]) {
        engine.Input().QueueRelease(tapAt[i]);
        released[i] = true;
      } else if (!pressed[i] && now + 1e-9 >= tap.at) {
        if (tap.button.empty()) {
          tapAt[i] = Camera::WorldToScreen({tap.x, tap.y});
        } else if (auto b = ButtonOnScreen(engine, tap.button)) {
          // The button is looked up on the frame the press comes due. There is no waiting: if it
          // is not showing then, the run ends with an error.
          tapAt[i] = *b;
        } else {
          err << "--press: no button " << Echo(tap.button) << " on screen at " << tap.at << " s\n";
          return 2;
        }
        engine.Input().QueuePress(tapAt[i]);
        pressed[i] = true;
      }
    }
    // Counted from the start date by whole simulated seconds: on frame 90 the run is at 1.5 s and
    // the clock reads one second past the start.
    if (o.now) SetFakeNow(o.now->AddSeconds(static_cast<int64_t>(now)));
    if (bot) bot->Step(engine, kDt);
    // The recorded input for the frame about to run, numbered one past the clock. It must be
    // handed over before RunFrame, or it would arrive a frame late.
    if (player) player->TakeFrame(engine.GetClock().frame + 1, engine.Input());
    engine.RunFrame(kDt);
    if (traceFrames && (frame + 1) % traceFrames == 0)
      out << "trace: t=" << std::llround((frame + 1) * kDt) << " objects=" << engine.AllObjects().size()
          << " rss_kb=" << ResidentKb() << "\n";
    // The stop conditions are looked at after the frame, so a condition that already holds at the
    // start still costs one frame.
    if (!o.untilScene.empty() && Scenes::ActiveName() == o.untilScene) {
      // The break skips the loop's own increment, so the frame just run is counted here. The
      // recording's length and the printed time both use this count.
      ++frame;
      break;
    }
    if (o.untilPref && PrefMatches(*o.untilPref)) {
      ++frame;
      break;
    }
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (recorder.IsOpen()) {
    // Unhooked before the recorder closes, because the callback holds a reference to it.
    engine.Input().onDelivered = {};
    recorder.Close(frame);
    // A recording past the cap lacks its later input and would not replay to the same end, so the
    // file is removed and no figures are printed.
    if (recorder.Full()) {
      std::remove(o.recordPath.c_str());
      err << "--record: the run's input passed " << (kRecordCap >> 20) << " MB; the recording was cut short\n";
      return 2;
    }
  }

  if (!o.shotPath.empty()) {
    std::string why;
    if (!ScreenshotMaker()(o.shotPath, o.shotW, o.shotH, why)) {
      // The reason may name the file again, in full: show it cut, like every echoed argument.
      const std::string cut = Echo(o.shotPath);
      // The search resumes after the inserted text. A short path is quoted whole, so "a.png"
      // becomes "'a.png'", and starting again from the same place would find it for ever.
      for (size_t at = 0; (at = why.find(o.shotPath, at)) != std::string::npos; at += cut.size())
        why.replace(at, o.shotPath.size(), cut);
      if (why.size() > 300) why = why.substr(0, 300) + "...";
      err << "--shot: " << why << "\n";
      return 2;
    }
  }
  std::string scenes;
  for (size_t i = 0; i < engine.loadHistory.size(); ++i) scenes += (i ? " > " : "") + engine.loadHistory[i];
  out << "scene: " << Scenes::ActiveName() << "\n";
  out << "scenes: " << scenes << "\n";
  // The fixed format stays on the stream, so floating-point figures further down also print in it,
  // with three decimals until the precision changes.
  out << "sim_seconds: " << std::fixed;
  out.precision(3);
  out << frame * kDt << "\n";
  out << "frames: " << frame << "\n";
  bool eggsReported = false;
  for (auto& [key, fn] : Figures())
    if (auto v = fn()) {
      out << key << ": " << *v << "\n";
      eggsReported |= key == "eggs_bought";
    }
  out << "shells: " << Prefs::GetInt("shells") << "\n";
  out << "saving: " << (Prefs::Saving() ? "yes" : "no") << "\n";
  out << "level_passed: " << Prefs::GetInt("LevelPassed") << "\n";
  // Gives the eggs line a zero when no figure supplied it, so a reader of the output can count on
  // the key.
  if (!eggsReported) out << "eggs_bought: 0\n";
  if (bot)
    for (auto& [key, value] : bot->Figures()) out << key << ": " << value << "\n";
  for (const std::string& tag : engine.LiveTags())
    if (tag != "Untagged") out << "objects." << tag << ": " << CountWithTag(tag) << "\n";
  out.precision(4);
  // A very short --seconds can round to no frames at all, for example 0.001 s, hence the guard
  // against dividing by zero.
  out << "ms_per_frame: " << (frame ? ms / frame : 0.0) << "\n";
  return 0;
}

}  // namespace aq::sim
