// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/ItemSort.h"

#include "text/Text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <array>

namespace qf {

namespace {

// Seconds from 1904-01-01T00:00:00Z to the Unix epoch.
constexpr qint64 secondsFrom1904To1970 = 2082844800;

QString dateKey(const QDateTime& date)
{
  return date.isValid() ? paddedNumber(secondsSince1904(date)) : QString();
}

struct Keyed {
  QString key;
  ItemRef item;
};

} // namespace

constinit const std::array<SortKeyInfo, 6> sortKeys = {{
    {SortField::Name, QT_TRANSLATE_NOOP("qf::RenameWindow", "Name"), "name"},
    {SortField::Created, QT_TRANSLATE_NOOP("qf::RenameWindow", "Created"), "created"},
    {SortField::Modified, QT_TRANSLATE_NOOP("qf::RenameWindow", "Modified"), "modified"},
    {SortField::Size, QT_TRANSLATE_NOOP("qf::RenameWindow", "Size"), "size"},
    {SortField::Type, QT_TRANSLATE_NOOP("qf::RenameWindow", "Type"), "type"},
    {SortField::NameNatural, QT_TRANSLATE_NOOP("qf::RenameWindow", "Name (natural)"), "natural"},
}};

std::optional<SortField> sortFieldFromText(QStringView text)
{
  for (const SortKeyInfo& key : sortKeys)
    if (text.compare(QLatin1String(key.row), Qt::CaseInsensitive) == 0)
      return key.field;
  return std::nullopt;
}

std::optional<SortField> sortFieldFromWord(QStringView word)
{
  for (const SortKeyInfo& key : sortKeys)
    if (word.compare(QLatin1String(key.word.data(), qsizetype(key.word.size())), Qt::CaseInsensitive) == 0)
      return key.field;
  return std::nullopt;
}

QString paddedNumber(quint64 value)
{
  return QStringLiteral("%1").arg(value, 30, 10, QLatin1Char('0'));
}

quint64 secondsSince1904(const QDateTime& date)
{
  // Whole seconds, cut off toward the past so that a fraction never moves a date forward.
  const qint64 ms = date.toMSecsSinceEpoch();
  const qint64 unixSeconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  const qint64 seconds = unixSeconds + secondsFrom1904To1970;
  return seconds < 0 ? 0 : quint64(seconds);
}

QString sortKey(const FolderItem& item, SortField field)
{
  switch (field) {
  case SortField::Name:
    return text::caseFolded(item.name());
  case SortField::Created:
    return dateKey(item.creationDate());
  case SortField::Modified:
    return dateKey(item.modificationDate());
  case SortField::Size: {
    const FolderItem::Attributes a = item.attributes(); // one look at the disk
    return a.exists ? paddedNumber(a.length) : QString();
  }
  case SortField::Type:
    return text::caseFolded(item.typeName()); // empty for a vanished item
  case SortField::NameNatural:
    break;
  }
  return {};
}

QCollator naturalOrder()
{
  // The C locale collates by code units, with neither numbers nor case: there, English, which is
  // the Unicode default order with nothing added, stands in.
  QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C)
    locale = QLocale(QLocale::English);
  QCollator collator(locale);
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

namespace {

// The natural order: the collator's key of each name, made once per item like the text keys.
void sortNaturally(ItemList& items, bool descending)
{
  const QCollator collator = naturalOrder();
  struct NaturalKeyed {
    QCollatorSortKey key;
    ItemRef item;
  };
  std::vector<NaturalKeyed> keyed;
  keyed.reserve(items.size());
  for (const ItemRef& item : items)
    keyed.push_back({collator.sortKey(item ? item->name() : QString()), item});

  if (descending)
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const NaturalKeyed& a, const NaturalKeyed& b) { return b.key.compare(a.key) < 0; });
  else
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const NaturalKeyed& a, const NaturalKeyed& b) { return a.key.compare(b.key) < 0; });

  for (size_t i = 0; i < keyed.size(); ++i)
    items[i] = std::move(keyed[i].item);
}

} // namespace

void sortItems(ItemList& items, SortField field, bool descending)
{
  if (field == SortField::NameNatural) {
    sortNaturally(items, descending);
    return;
  }
  std::vector<Keyed> keyed;
  keyed.reserve(items.size());
  for (const ItemRef& item : items)
    keyed.push_back({item ? sortKey(*item, field) : QString(), item});

  if (descending)
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return b.key < a.key; });
  else
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

  // The list changes in one step, after every key is known.
  for (size_t i = 0; i < keyed.size(); ++i)
    items[i] = std::move(keyed[i].item);
}

} // namespace qf
