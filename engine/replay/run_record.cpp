/*
 * Turns a run record into a compact byte string and back. The encoder writes a magic, the fields
 * in a fixed order and a closing checksum; the decoder checks the checksum first and then reads
 * the same fields in the same order, so a change to one side needs the same change to the other.
 * Both share the limits below: the encoder cuts to them and the decoder refuses what exceeds them.
 * A Reader keeps its first failure, which lets the decoder read on and ask for the result late.
 */
#include "engine/replay/run_record.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view kMagic = "ORMR";
constexpr std::uint64_t kFormat = 1;
constexpr std::size_t kMaxBuild = 200, kMaxGame = 64, kMaxName = 32, kMaxSettings = 16;
constexpr std::uint64_t kMaxMoves = 1u << 22;
constexpr std::uint64_t kMaxSteps = std::uint64_t(1) << 40;  // some 580 years at 60 steps a second
constexpr unsigned kMaxKind = 31;                            // a move's head byte: arguments above, kind below

}  // namespace

std::uint32_t recordChecksum(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char b : bytes) {
    crc ^= b;
    // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the polynomial
    // is applied without a branch. This is the usual reflected CRC-32.
    for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

namespace {

// Interleaves the signs so that small negative values stay short: 0, -1, 1, -2 become 0, 1, 2, 3.
// A plain cast would make -1 take ten bytes in number().
std::uint64_t zigzag(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }
std::int64_t unzigzag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

class Writer {
 public:
  void bytes(std::string_view b) { out_ += b; }
  void byte(unsigned b) { out_ += static_cast<char>(b); }
  // Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes 0xAC
  // 0x02.
  void number(std::uint64_t v) {
    for (; v >= 0x80; v >>= 7) byte(static_cast<unsigned>(v & 0x7f) | 0x80);
    byte(static_cast<unsigned>(v));
  }
  void fixed(std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i) byte(static_cast<unsigned>(v >> (8 * i)) & 0xff);
  }
  void text(std::string_view s) {
    number(s.size());
    bytes(s);
  }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

// Reads from the front; the first thing that does not fit leaves a reason and
// turns every later read into a failure.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  bool failed() const { return !reason_.empty(); }
  const std::string& reason() const { return reason_; }
  bool fail(std::string why) {
    if (reason_.empty()) reason_ = std::move(why);
    return false;
  }
  bool atEnd() const { return at_ == in_.size(); }

  bool byte(unsigned& b) {
    if (failed()) return false;
    if (at_ >= in_.size()) return fail("it is cut short");
    b = static_cast<unsigned char>(in_[at_++]);
    return true;
  }
  bool number(std::uint64_t& v, std::uint64_t max, const char* what) {
    v = 0;
    for (int shift = 0;; shift += 7) {
      unsigned b = 0;
      if (!byte(b)) return false;
      // Nine bytes have filled 63 bits, so the tenth may only add one. Refusing anything larger
      // also refuses a further continuation bit, which ends the loop.
      if (shift == 63 && b > 1) return fail(std::string(what) + " is out of range");
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (v > max) return fail(std::string(what) + " is out of range");
    return true;
  }
  bool fixed(std::uint64_t& v, int size) {
    v = 0;
    for (int i = 0; i < size; ++i) {
      unsigned b = 0;
      if (!byte(b)) return false;
      v |= static_cast<std::uint64_t>(b) << (8 * i);
    }
    return true;
  }
  bool text(std::string& s, std::size_t max, const char* what) {
    std::uint64_t size = 0;
    if (!number(size, max, what)) return false;
    // Compared with what is left rather than by adding to `at_`, which never passes the end, so
    // the subtraction cannot wrap.
    if (in_.size() - at_ < size) return fail("it is cut short");
    s.assign(in_.substr(at_, size));
    at_ += size;
    return true;
  }

 private:
  std::string_view in_;
  std::size_t at_ = 0;
  std::string reason_;
};

}  // namespace

const std::int64_t* RunRecord::setting(std::string_view name) const {
  for (const auto& [key, value] : settings)
    if (key == name) return &value;
  return nullptr;
}

std::uint64_t hashBytes(std::string_view bytes, std::uint64_t hash) {
  // FNV-1a. Since the starting value is a parameter, a hash can be continued over several pieces
  // or be varied by a number.
  for (unsigned char b : bytes) hash = (hash ^ b) * 0x100000001b3ull;
  return hash;
}

std::string encodeRecord(const RunRecord& r) {
  Writer w;
  w.bytes(kMagic);
  w.number(kFormat);
  w.fixed(r.rules, 8);
  w.text(r.build.substr(0, kMaxBuild));
  w.text(r.game.substr(0, kMaxGame));
  w.number(r.seed);
  w.number(r.over ? 1 : 0);
  w.number(std::min(r.steps, kMaxSteps));
  const std::size_t settings = std::min(r.settings.size(), kMaxSettings);
  w.number(settings);
  for (std::size_t i = 0; i < settings; ++i) {
    w.text(r.settings[i].first.substr(0, kMaxName));
    w.number(zigzag(r.settings[i].second));
  }
  const std::size_t moves = std::min<std::size_t>(r.moves.size(), kMaxMoves);
  w.number(moves);
  std::uint64_t step = 0;
  for (std::size_t i = 0; i < moves; ++i) {
    const RecordedMove& m = r.moves[i];
    // Steps are stored as differences: 3, 3, 10 become 3, 0, 7. The std::min keeps a step below an
    // earlier one from wrapping; it is written as 0 and reads back as the highest step so far.
    w.number(m.step - std::min(step, m.step));
    step = std::max(step, m.step);
    const std::size_t count = std::min<std::size_t>(m.move.argCount, Move::kMaxArgs);
    // Two arguments and kind 5 give 2 << 5 | 5, which is 69.
    w.byte(static_cast<unsigned>(count << 5) | (m.move.kind & kMaxKind));
    for (std::size_t a = 0; a < count; ++a) w.number(zigzag(m.move.args[a]));
  }
  w.fixed(recordChecksum(w.out()), 4);
  return std::move(w.out());
}

bool decodeRecord(std::string_view bytes, RunRecord& out, std::string& reason) {
  // The length test also guards the subtraction of the four checksum bytes below.
  if (bytes.size() < kMagic.size() + 4 || bytes.substr(0, kMagic.size()) != kMagic) {
    reason = "it is not a run record";
    return false;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  Reader tail(bytes.substr(bytes.size() - 4));
  std::uint64_t sum = 0;
  tail.fixed(sum, 4);
  if (sum != recordChecksum(body)) {
    reason = "it is damaged or cut short";
    return false;
  }
  Reader in(body.substr(kMagic.size()));
  // Filled apart from `out`, which is therefore left untouched when decoding fails.
  RunRecord r;
  std::uint64_t format = 0, flags = 0, count = 0;
  if (in.number(format, ~0ull, "its format") && format != kFormat)
    in.fail("it was written in another format (" + std::to_string(format) + ")");
  in.fixed(r.rules, 8);
  in.text(r.build, kMaxBuild, "its program's name");
  in.text(r.game, kMaxGame, "its game's name");
  in.number(r.seed, ~0ull, "its seed");
  in.number(flags, 1, "its flags");
  r.over = flags == 1;
  in.number(r.steps, kMaxSteps, "its length");
  in.number(count, kMaxSettings, "its number of settings");
  for (std::uint64_t i = 0; i < count && !in.failed(); ++i) {
    std::string name;
    std::uint64_t value = 0;
    if (in.text(name, kMaxName, "a setting's name") && name.empty()) in.fail("a setting has no name");
    in.number(value, ~0ull, "a setting");
    r.settings.emplace_back(std::move(name), unzigzag(value));
  }
  // number() sets `count` to 0 before reading, so after an earlier failure the number of settings
  // is not taken for a number of moves.
  in.number(count, kMaxMoves, "its number of moves");
  std::uint64_t step = 0;
  for (std::uint64_t i = 0; i < count && !in.failed(); ++i) {
    std::uint64_t delta = 0;
    unsigned head = 0;
    // `step` was at most `r.steps` before the addition and both terms are bounded by kMaxSteps, so
    // the sum cannot wrap.
    if (in.number(delta, kMaxSteps, "a move's step") && (step += delta) > r.steps) in.fail("a move lies past its end");
    RecordedMove m;
    m.step = step;
    if (in.byte(head) && ((head & kMaxKind) == 0 || (head >> 5) > Move::kMaxArgs)) in.fail("a move is of no kind");
    m.move.kind = static_cast<std::uint8_t>(head & kMaxKind);
    m.move.argCount = static_cast<std::uint8_t>(head >> 5);
    // The test for failure keeps a refused argument count from indexing past the end of `args`.
    for (std::size_t a = 0; a < m.move.argCount && !in.failed(); ++a) {
      std::uint64_t value = 0;
      if (in.number(value, ~0ull, "a move") && (unzigzag(value) < INT32_MIN || unzigzag(value) > INT32_MAX))
        in.fail("a move is out of range");
      m.move.args[a] = static_cast<std::int32_t>(unzigzag(value));
    }
    r.moves.push_back(m);
  }
  if (!in.failed() && !in.atEnd()) in.fail("it goes on past its end");
  if (in.failed()) {
    reason = in.reason();
    return false;
  }
  out = std::move(r);
  return true;
}

}  // namespace engine
