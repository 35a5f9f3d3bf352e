// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BatchTexts.h"

#include "platform/NativeName.h"

#include <QLocale>

#include <map>

namespace qf::texts {

QString number(qsizetype n)
{
  // The C locale leaves out the group separator; counts of thousands read better with it.
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
  return locale.toString(qlonglong(n));
}

QString items(qsizetype n)
{
  return number(n) + (n == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

QString countLine(qsizetype refusedRows, bool insideMatters, const std::optional<batch::InsideCount>& inside)
{
  QStringList parts;
  if (refusedRows > 0)
    parts
        << QStringLiteral("%1 cannot be renamed: point at a marked row to see why.").arg(items(refusedRows));
  if (insideMatters) {
    if (!inside)
      parts << QStringLiteral("Inside the listed folders: counting\u2026");
    else if (inside->refused == 0)
      parts << QStringLiteral("Inside the listed folders: %1 will be renamed.").arg(items(inside->renamed));
    else
      parts << QStringLiteral("Inside the listed folders: %1 will be renamed, %2 cannot be renamed.")
                   .arg(items(inside->renamed), items(inside->refused));
  }
  return parts.join(QLatin1Char(' '));
}

namespace {

QString menuItem(const char* verb, const std::optional<batch::HistoryEntry>& batch)
{
  const QString text = QString::fromLatin1(verb);
  if (!batch)
    return text;
  return QStringLiteral("%1 of %2 %3")
      .arg(text, number(batch->items), batch->items == 1 ? QStringLiteral("Item") : QStringLiteral("Items"));
}

QString renamedCount(BatchKind kind, qsizetype n)
{
  switch (kind) {
  case BatchKind::Undo:
    return QStringLiteral("%1 renamed back.").arg(items(n));
  case BatchKind::Redo:
    return QStringLiteral("%1 renamed again.").arg(items(n));
  case BatchKind::Apply:
  case BatchKind::Finish:
    break;
  }
  return QStringLiteral("%1 renamed.").arg(items(n));
}

} // namespace

QString undoRenameItem(const std::optional<batch::HistoryEntry>& batch)
{
  return menuItem("Undo Rename", batch);
}

QString redoRenameItem(const std::optional<batch::HistoryEntry>& batch)
{
  return menuItem("Redo Rename", batch);
}

QString progressChecking()
{
  return QStringLiteral("Checking the new names\u2026");
}

QString progressLabel(BatchKind kind, qsizetype done, qsizetype total)
{
  const QString verb = kind == BatchKind::Undo ? QStringLiteral("Renaming back") : QStringLiteral("Renaming");
  return QStringLiteral("%1 %2 of %3\u2026").arg(verb, number(done), items(total));
}

QString batchNote(BatchKind kind, const batch::BatchReport& report)
{
  if (!report.error.isEmpty())
    return QStringLiteral("Nothing was renamed.");
  if (report.nothingToDo) {
    switch (kind) {
    case BatchKind::Undo:
      return QStringLiteral("There is no rename to undo.");
    case BatchKind::Redo:
      return QStringLiteral("There is no rename to redo.");
    case BatchKind::Finish:
      return QStringLiteral("There is no interrupted rename to finish.");
    case BatchKind::Apply:
      break;
    }
  }
  const qsizetype refused = qsizetype(report.refused.size());
  if (report.cancelled)
    return report.renamed == 0 ? QStringLiteral("Cancelled: nothing was renamed.")
                               : QStringLiteral("Cancelled after %1 of %2.")
                                     .arg(number(report.renamed), items(report.planned));
  if (report.renamed == 0 && refused == 0 && kind == BatchKind::Apply)
    return QStringLiteral("Nothing was renamed: every item keeps its name.");
  QString note = renamedCount(kind, report.renamed);
  if (refused > 0)
    note += QStringLiteral(" %1 %2 not.")
                .arg(items(refused), refused == 1 ? QStringLiteral("was") : QStringLiteral("were"));
  if (kind == BatchKind::Finish)
    note = QStringLiteral("The interrupted rename is finished: ") + note;
  return note;
}

QString reportSummary(BatchKind kind, const batch::BatchReport& report)
{
  if (!report.error.isEmpty())
    return QStringLiteral("Nothing was renamed: %1.").arg(report.error);
  QStringList lines;
  if (report.cancelled)
    lines << QStringLiteral("Cancelled after %1 of %2. The others keep their names; Undo puts back the names "
                            "that were changed.")
                 .arg(number(report.renamed), items(report.planned));
  else
    lines << renamedCount(kind, report.renamed);
  const qsizetype refused = qsizetype(report.refused.size());
  if (refused > 0) {
    const bool one = refused == 1;
    if (kind == BatchKind::Undo)
      lines << QStringLiteral("%1 could not be renamed back and %2:")
                   .arg(items(refused), one ? QStringLiteral("keeps its new name") : QStringLiteral("keep their new names"));
    else
      lines << QStringLiteral("%1 could not be renamed and %2:")
                   .arg(items(refused), one ? QStringLiteral("keeps its name") : QStringLiteral("keep their names"));
  }
  return lines.join(QLatin1Char('\n'));
}

QString reportItems(const batch::BatchReport& report)
{
  // Folders in the order their first refusal came, items in the order they were refused.
  std::vector<QByteArray> order;
  std::map<QByteArray, QStringList> byFolder;
  for (const batch::Outcome& o : report.refused) {
    auto [it, added] = byFolder.try_emplace(o.folder);
    if (added)
      order.push_back(o.folder);
    // An item the pass could compute no new name for has none to show.
    it->second << (o.newName.isEmpty()
                       ? QStringLiteral("    %1: %2").arg(native::decodeName(o.from), reasonText(o.result))
                       : QStringLiteral("    %1 \u2192 %2: %3")
                             .arg(native::decodeName(o.from), o.newName, reasonText(o.result)));
  }
  QStringList lines;
  for (const QByteArray& folder : order) {
    lines << QStringLiteral("In %1:").arg(native::decodeName(folder));
    lines << byFolder[folder];
  }
  return lines.join(QLatin1Char('\n'));
}

QString interruptedQuestion(qsizetype n)
{
  return QStringLiteral("A rename of %1 was interrupted.").arg(items(n));
}

QString interruptedExplanation()
{
  return QStringLiteral(
      "Quillfern stopped before it had renamed them all. \u201CUndo What Was Done\u201D puts "
      "back the names it changed; \u201CFinish Renaming\u201D renames the rest; "
      "\u201CNot Now\u201D leaves every item as it is (Edit > Undo Rename can still undo it).");
}

QString undoWhatWasDone()
{
  return QStringLiteral("Undo What Was Done");
}

QString finishRenaming()
{
  return QStringLiteral("Finish Renaming");
}

QString notNow()
{
  return QStringLiteral("Not Now");
}

} // namespace qf::texts
