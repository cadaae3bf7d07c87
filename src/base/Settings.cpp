/*
 * Reads and writes the program's options as text in one section of the config file, and turns
 * option text into numbers. Reads share one cache over that file; a write goes to the file first
 * and then makes the cache forget, so that a later read does not return the old value. Numeric
 * options pass through a parser that accepts any text and yields 0 where no number leads it.
 */
#include "base/Settings.h"

#include <limits>
#include <utility>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/IniFileCache.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// A command reads several settings, a transfer some with every report: the file is read again
// only when it has changed.
IniFileCache& SettingsCache() {
    static IniFileCache cache;
    return cache;
}

}  // namespace

QString ReadSetting(const QString& key) {
    return SettingsCache().read(kSettingsSection, key, ConfigPath());
}

void WriteSetting(const QString& key, const QString& value) {
    WriteIniValue(kSettingsSection, key, value, ConfigPath());
    SettingsCache().forget();
}

qint64 LeadingNumber(const QString& text) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();

    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // The magnitude saturates instead of overflowing; the fraction only matters for rounding.
    qint64 whole = 0;
    bool anyDigit = false;
    while (i < size && text[i] >= u'0' && text[i] <= u'9') {
        const int digit = text[i].unicode() - u'0';
        // The limit is tested before multiplying, so the product cannot overflow. With
        // 922337203685477580 read so far, a 7 gives exactly kMax and an 8 saturates; once at kMax,
        // the value stays there whatever digits follow.
        whole = whole > (kMax - digit) / 10 ? kMax : whole * 10 + digit;
        anyDigit = true;
        ++i;
    }
    // -1 means that no fraction digit was seen. 2.5 stays 2 and 3.5 becomes 4, while 2.51 becomes
    // 3 because its last digit sets restNonZero.
    int firstFraction = -1;
    bool restNonZero = false;
    if (i < size && text[i] == u'.') {
        ++i;
        while (i < size && text[i] >= u'0' && text[i] <= u'9') {
            const int digit = text[i].unicode() - u'0';
            if (firstFraction < 0) {
                firstFraction = digit;
            } else if (digit != 0) {
                restNonZero = true;
            }
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit) {
        return 0;
    }

    // Nearest integer, halves to the even neighbour.
    const bool roundUp =
        firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 != 0));
    if (roundUp && whole < kMax) {
        ++whole;
    }
    return negative ? -whole : whole;
}

qint64 ReadSettingNumber(const QString& key) {
    return LeadingNumber(ReadSetting(key));
}

int AnswerTimeoutSeconds() {
    constexpr int kDefault = 15;
    constexpr qint64 kMost = 24 * 3600;
    const qint64 seconds = ReadSettingNumber(SettingKey::AnswerTimeout);
    // Zero, a negative number or unreadable text takes the default, and so does 0.4, which rounds
    // to 0. The cap comes before the cast, so the value fits an int.
    return seconds > 0 ? static_cast<int>(qMin(seconds, kMost)) : kDefault;
}

void WriteDefaultSettings() {
    const std::pair<const QString&, QString> defaults[] = {
        {SettingKey::DefaultISO, QString()},       {SettingKey::ClosePS2, u"0"_s},
        {SettingKey::TurnOffPC, u"0"_s},           {SettingKey::StandbyPC, u"0"_s},
        {SettingKey::TurnOffPS2, u"0"_s},          {SettingKey::IP, kDefaultConsoleAddress},
        {SettingKey::StayOnTop, u"1"_s},           {SettingKey::ViewOutput, u"0"_s},
        {SettingKey::BalloonTips, u"0"_s},         {SettingKey::Backcolor, u"-2147483633"_s},
        {SettingKey::Forecolor, u"-2147483630"_s}, {SettingKey::UseColor, u"0"_s},
    };
    // Values already stored under these keys are overwritten.
    for (const auto& [key, value] : defaults) {
        WriteSetting(key, value);
    }
}

}  // namespace gantrel
