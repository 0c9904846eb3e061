// Child process for the PrefsDurability suite: writes to a store until it is killed.
//
//   prefs_writer STORE SEED
//
// It prints "start" before opening the store. Before each step it prints what it is about to write (one block, one flush), then makes the
// write and prints "ok STEP". A step is one plain write or one Prefs::Batch of several:
//   int STEP KEY VALUE | float STEP KEY BITS(hex) | str STEP KEY LENGTH HASH | del STEP KEY
//   batch STEP COUNT   (followed by COUNT member lines of the forms above)
// Keys are reused across steps and runs, so overwrites, type changes and deletes all happen.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "platform/random.h"

namespace {

// FNV-1a, 64 bit: enough to tell the stored text from any other.
uint64_t Hash(const std::string& s) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return h;
}

struct Op {
  enum Kind { Int, Float, Str, Del } kind = Int;
  std::string key;
  int ival = 0;
  float fval = 0.0f;
  std::string sval;
};

std::string MakeText(aq::Rng& rng) {
  static const char* pieces[] = {
      "a", "Z", " ", "'", "\"", "''", "\\", "%s", "\xc3\xa9", "\xf0\x9f\x90\x9f", ";", "\n"};
  // Mostly short, now and then very long, so some commits span many pages.
  int len = rng.Range(0, 20) == 0 ? 100 * 1024 : rng.Range(0, 3000);
  std::string s;
  while (static_cast<int>(s.size()) < len) s += pieces[rng.Range(0, 12)];
  return s;
}

Op RandomOp(aq::Rng& rng) {
  Op op;
  int roll = rng.Range(0, 100);
  char key[16];
  std::snprintf(key, sizeof key, "k%d", rng.Range(0, 48));
  op.key = key;
  if (roll < 45) {
    op.kind = Op::Int;
    op.ival = static_cast<int>(rng.NextU32());
  } else if (roll < 65) {
    op.kind = Op::Float;
    op.fval = rng.Range(-1e6f, 1e6f);
  } else if (roll < 90) {
    op.kind = Op::Str;
    op.sval = MakeText(rng);
  } else {
    op.kind = Op::Del;
  }
  return op;
}

std::string Describe(const Op& op, long step) {
  char buf[160];
  switch (op.kind) {
    case Op::Int:
      std::snprintf(buf, sizeof buf, "int %ld %s %d\n", step, op.key.c_str(), op.ival);
      break;
    case Op::Float: {
      uint32_t bits = 0;
      std::memcpy(&bits, &op.fval, sizeof bits);
      std::snprintf(buf, sizeof buf, "float %ld %s %08" PRIx32 "\n", step, op.key.c_str(), bits);
      break;
    }
    case Op::Str:
      std::snprintf(buf, sizeof buf, "str %ld %s %zu %016" PRIx64 "\n", step, op.key.c_str(),
                    op.sval.size(), Hash(op.sval));
      break;
    case Op::Del:
      std::snprintf(buf, sizeof buf, "del %ld %s\n", step, op.key.c_str());
      break;
  }
  return buf;
}

void Apply(const Op& op) {
  switch (op.kind) {
    case Op::Int:
      aq::Prefs::SetInt(op.key, op.ival);
      break;
    case Op::Float:
      aq::Prefs::SetFloat(op.key, op.fval);
      break;
    case Op::Str:
      aq::Prefs::SetString(op.key, op.sval);
      break;
    case Op::Del:
      aq::Prefs::DeleteKey(op.key);
      break;
  }
}

void Emit(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: prefs_writer STORE SEED\n");
    return 2;
  }
  // Told first, so the parent's kill delay starts here and can land inside the open.
  std::fputs("start\n", stdout);
  std::fflush(stdout);
  if (!aq::Prefs::Open(argv[1])) return 3;
  aq::Rng rng(std::strtoull(argv[2], nullptr, 10));
  for (long step = 0;; ++step) {
    std::vector<Op> ops;
    bool batch = rng.Range(0, 10) < 4;
    int count = batch ? rng.Range(2, 7) : 1;
    for (int i = 0; i < count; ++i) ops.push_back(RandomOp(rng));
    if (batch) {
      // Every batch also stamps its step, so a torn batch would show a stamp without its keys.
      Op stamp;
      stamp.key = "lastBatch";
      stamp.ival = static_cast<int>(step);
      ops.push_back(stamp);
    }

    std::string intent;
    if (batch) intent = "batch " + std::to_string(step) + " " + std::to_string(ops.size()) + "\n";
    for (const Op& op : ops) intent += Describe(op, step);
    Emit(intent);
    if (batch) {
      aq::Prefs::Batch b;
      for (const Op& op : ops) Apply(op);
    } else {
      Apply(ops[0]);
    }
    std::string ok = "ok ";
    ok += std::to_string(step);
    Emit(ok + "\n");
  }
}
