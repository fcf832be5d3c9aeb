#include <engine/desktop/StoreText.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <variant>

namespace engine::desktop {

namespace {

void appendKey(const std::string& key, std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    text += '"';
    for (const char c : key) {
        switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                text += "\\u00";
                text += kHex[static_cast<unsigned char>(c) >> 4];
                text += kHex[static_cast<unsigned char>(c) & 0xf];
            } else {
                text += c;
            }
        }
    }
    text += '"';
}

void appendExponent(int exponent, std::string& text) {
    text += 'e';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    // At least two digits, as printf's %g writes them.
    if (magnitude < 10) text += '0';
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    text.append(digits, end);
}

// The fewest significant digits that read back as `number`, in printf's %e form; the end of
// what was written. Each precision's text is the correctly rounded one, the nearest of its
// length, so the first that reads back is the shortest there is (what a shortest to_chars
// gives; the browser's library has no floating-point to_chars).
const char* shortestScientific(double number, char* buffer, std::size_t size) {
    int written = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        written = std::snprintf(buffer, size, "%.*e", digits - 1, number);
        if (std::strtod(buffer, nullptr) == number) break;
    }
    return buffer + written;
}

// A float as a JSON number the way nlohmann writes a double: the shortest digits that read
// back the same, plain between 1e-4 and 1e15 (with ".0" on a whole number), else d.ddde+XX.
void appendNumber(float value, std::string& text) {
    const double number = value;
    if (number == 0) {
        text += std::signbit(number) ? "-0.0" : "0.0";
        return;
    }
    char buffer[64];
    const char* end = shortestScientific(number, buffer, sizeof buffer);
    const char* at = buffer;
    if (*at == '-') {
        text += '-';
        ++at;
    }
    const char* exponentMark = static_cast<const char*>(std::memchr(at, 'e', static_cast<std::size_t>(end - at)));
    char digits[32];
    int count = 0;
    for (const char* c = at; c < exponentMark; ++c)
        if (*c != '.') digits[count++] = *c;
    int exponent = 0;
    std::from_chars(exponentMark + 1 + (exponentMark[1] == '+'), end, exponent);
    // The decimal point sits after `point` digits.
    const int point = exponent + 1;
    constexpr int kMinExponent = -4, kMaxExponent = 15;
    if (count <= point && point <= kMaxExponent) {
        text.append(digits, static_cast<std::size_t>(count));
        text.append(static_cast<std::size_t>(point - count), '0');
        text += ".0";
    } else if (0 < point && point <= kMaxExponent) {
        text.append(digits, static_cast<std::size_t>(point));
        text += '.';
        text.append(digits + point, static_cast<std::size_t>(count - point));
    } else if (kMinExponent < point && point <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-point), '0');
        text.append(digits, static_cast<std::size_t>(count));
    } else {
        text += digits[0];
        if (count > 1) {
            text += '.';
            text.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        appendExponent(point - 1, text);
    }
}

void appendValue(const KeyValueUserDefaults::Value& value, std::string& text) {
    if (const bool* b = std::get_if<bool>(&value)) {
        text += *b ? "true" : "false";
    } else if (const int* n = std::get_if<int>(&value)) {
        char digits[16];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, *n).ptr);
    } else {
        appendNumber(std::get<float>(value), text);
    }
}

bool fits(const KeyValueUserDefaults::Value& value) {
    const float* f = std::get_if<float>(&value);
    return !f || std::isfinite(*f);
}

} // namespace

void writeStoreText(const std::map<std::string, KeyValueUserDefaults::Value>& values, std::string& text) {
    text.clear();
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!fits(value)) continue;
        text += first ? "{\n  " : ",\n  ";
        first = false;
        appendKey(key, text);
        text += ": ";
        appendValue(value, text);
    }
    text += first ? "{}\n" : "\n}\n";
}

} // namespace engine::desktop
