// SPDX-License-Identifier: GPL-3.0-or-later
// The leading number of a text, read the same way in every locale.
#include "text/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qf::text {

namespace {

struct NumberParts {
  bool negative = false;
  std::string digits; // integer digits then fraction digits, leading zeros dropped
  qint64 pointAt = 0; // the decimal point sits after this many of the digits (may be < 0 or > size)
  bool any = false;   // at least one digit before or after the point
};

constexpr qint64 kExponentLimit = 100000; // beyond this every double is 0 or infinite anyway

NumberParts parseLeadingNumber(const QString& s)
{
  NumberParts parts;
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n && s[i].isSpace())
    ++i;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) {
    parts.negative = s[i] == u'-';
    ++i;
  }
  auto isDigit = [&](qsizetype k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };
  qint64 intDigits = 0;
  while (isDigit(i)) {
    parts.any = true;
    if (!(parts.digits.empty() && s[i] == u'0')) {
      parts.digits.push_back(char(s[i].unicode()));
      ++intDigits;
    }
    ++i;
  }
  qint64 pointAt = intDigits;
  if (i < n && s[i] == u'.') {
    ++i;
    while (isDigit(i)) {
      parts.any = true;
      if (parts.digits.empty() && s[i] == u'0')
        --pointAt; // a leading zero of the fraction only moves the point
      else
        parts.digits.push_back(char(s[i].unicode()));
      ++i;
    }
  }
  if (!parts.any)
    return {};
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    qsizetype k = i + 1;
    bool expNegative = false;
    if (k < n && (s[k] == u'+' || s[k] == u'-')) {
      expNegative = s[k] == u'-';
      ++k;
    }
    if (isDigit(k)) {
      qint64 exponent = 0;
      while (isDigit(k)) {
        exponent = std::min(exponent * 10 + (s[k].unicode() - u'0'), kExponentLimit);
        ++k;
      }
      pointAt += expNegative ? -exponent : exponent;
    }
  }
  parts.pointAt = std::clamp(pointAt, -kExponentLimit, kExponentLimit);
  return parts;
}

} // namespace

double leadingNumber(const QString& s)
{
  const NumberParts parts = parseLeadingNumber(s);
  if (parts.digits.empty())
    return 0.0;
  // Written as 0.DIGITSe(pointAt): from_chars reads it the same in every locale.
  const std::string text = "0." + parts.digits + "e" + std::to_string(parts.pointAt);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range)
    value = parts.pointAt > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return parts.negative ? -value : value;
}

qint64 leadingInteger(const QString& s)
{
  const NumberParts parts = parseLeadingNumber(s);
  if (parts.pointAt <= 0 || parts.digits.empty())
    return 0;
  const quint64 limit = parts.negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                       : quint64(std::numeric_limits<qint64>::max());
  quint64 magnitude = 0;
  for (qint64 k = 0; k < parts.pointAt; ++k) {
    const unsigned digit = k < qint64(parts.digits.size()) ? unsigned(parts.digits[size_t(k)] - '0') : 0;
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (parts.negative)
    return magnitude == limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
  return qint64(magnitude);
}

} // namespace qf::text
