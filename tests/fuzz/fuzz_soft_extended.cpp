// The software extended format against the x87: two 10-byte operands from the input,
// every operation on both, the same bits or an abort.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "support/x87_oracle.h"

namespace {
using namespace x87_oracle;

SoftExtended Operand(const uint8_t* data) {
  uint64_t significand;
  uint16_t signExponent;
  std::memcpy(&significand, data, 8);
  std::memcpy(&signExponent, data + 8, 2);
  // Only the encodings the x87 itself produces: the integer bit set exactly when the
  // exponent field is nonzero.
  const uint16_t exponent = signExponent & 0x7FFFu;
  significand = exponent == 0 ? significand & ~(uint64_t{1} << 63) : significand | (uint64_t{1} << 63);
  return SoftExtended::FromBits((signExponent & 0x8000u) != 0, exponent, significand);
}

void Check(bool same) {
  if (!same) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 20) return 0;
  const SoftExtended a = Operand(data), b = Operand(data + 10);
  const long double na = ToNative(a), nb = ToNative(b);
  if (IsNan(na) || IsNan(nb)) return 0;
  for (const BinaryOperation& op : BinaryOperations) Check(SameBits(op.soft(a, b), ToSoft(op.native(na, nb))));
  Check(Comparisons(a, b) == Comparisons(na, nb));
  Check(SameBits(Sqrt(a), ToSoft(sqrtl(Through(na)))));
  Check(RoundHalfEven(a) == llrintl(Through(na)));
  Check(double(a) == double(Through(na)) || std::isnan(double(a)));
  if (std::isfinite(na) && fabsl(na) < 0x1p63L) Check(int64_t(a) == int64_t(Through(na)));
  return 0;
}
