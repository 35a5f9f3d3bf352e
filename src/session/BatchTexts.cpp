// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/BatchTexts.h"


#include <QCoreApplication>
#include <QLocale>

#include <map>

namespace qf::texts {

namespace {

// The C locale leaves out the group separator; counts of thousands read better with it.
QLocale groupingLocale()
{
  // Built from the default locale with OmitGroupSeparator cleared, so 1204 reads "1,204" in an
  // English locale rather than "1204".
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
  return locale;
}

} // namespace

QString number(qsizetype n)
{
  return groupingLocale().toString(qlonglong(n));
}

QString items(qsizetype n)
{
  // Same grouping as number(); the noun's singular or plural form is chosen by batch::itemCount.
  return batch::itemCount(n, groupingLocale());
}

QString countLine(qsizetype refusedRows, bool insideMatters, const std::optional<batch::InsideCount>& inside,
                  qsizetype diskRefused)
{
  // The parts are joined by spaces in this order: refused rows, disk refusals, inside count. With
  // 3 refused rows, 2 of them by disk and the inside count still pending: "3 items cannot be
  // renamed: … 2 of them: names the disk cannot hold. Inside the listed folders: counting…". With
  // no refusals and insideMatters false, the line is empty.
  QStringList parts;
  if (refusedRows > 0)
    parts << QCoreApplication::translate("qf::texts",
                                         "%1 cannot be renamed: point at a marked row to see why.")
                 .arg(items(refusedRows));
  if (diskRefused > 0)
    parts << QCoreApplication::translate("qf::texts", "%1 of them: names the disk cannot hold.")
                 .arg(number(diskRefused));
  if (insideMatters) {
    if (!inside)
      parts << QCoreApplication::translate("qf::texts", "Inside the listed folders: counting…");
    else
      parts << batch::insideCountLine(*inside, groupingLocale());
  }
  return parts.join(QLatin1Char(' '));
}

namespace {

// verb arrives untranslated, marked by QT_TRANSLATE_NOOP in the same "qf::texts" context, and is
// translated here. With a batch of 1204 items this gives "Undo Rename of 1,204 Items"; exactly one
// item picks the singular "Item".
QString menuItem(const char* verb, const std::optional<batch::HistoryEntry>& batch)
{
  const QString text = QCoreApplication::translate("qf::texts", verb);
  if (!batch)
    return text;
  return QCoreApplication::translate("qf::texts", "%1 of %2 %3")
      .arg(text, number(batch->items),
           batch->items == 1 ? QCoreApplication::translate("qf::texts", "Item", nullptr, 1)
                             : QCoreApplication::translate("qf::texts", "Items", nullptr, int(batch->items)));
}

// Apply and Finish leave the switch and share the plain "%1 renamed." text at the end.
QString renamedCount(BatchKind kind, qsizetype n)
{
  switch (kind) {
  case BatchKind::Undo:
    return QCoreApplication::translate("qf::texts", "%1 renamed back.").arg(items(n));
  case BatchKind::Redo:
    return QCoreApplication::translate("qf::texts", "%1 renamed again.").arg(items(n));
  case BatchKind::Apply:
  case BatchKind::Finish:
    break;
  }
  return QCoreApplication::translate("qf::texts", "%1 renamed.").arg(items(n));
}

} // namespace

QString undoRenameItem(const std::optional<batch::HistoryEntry>& batch)
{
  return menuItem(QT_TRANSLATE_NOOP("qf::texts", "Undo Rename"), batch);
}

QString redoRenameItem(const std::optional<batch::HistoryEntry>& batch)
{
  return menuItem(QT_TRANSLATE_NOOP("qf::texts", "Redo Rename"), batch);
}

QString progressChecking()
{
  return QCoreApplication::translate("qf::texts", "Checking the new names…");
}

// Only Undo reads "Renaming back"; Redo, Apply and Finish read "Renaming". For example, done 10 of
// total 1204 gives "Renaming 10 of 1,204 items…".
QString progressLabel(BatchKind kind, qsizetype done, qsizetype total)
{
  const QString verb = kind == BatchKind::Undo ? QCoreApplication::translate("qf::texts", "Renaming back")
                                               : QCoreApplication::translate("qf::texts", "Renaming");
  return QCoreApplication::translate("qf::texts", "%1 %2 of %3…").arg(verb, number(done), items(total));
}

QString batchNote(BatchKind kind, const batch::BatchReport& report)
{
  // The checks run in a fixed order and the first that holds decides the note: error, newer batch,
  // nothing to do, cancelled, nothing changed, then counts. An error with 5 renamed gives "Stopped
  // after 5 items: <error>."
  if (!report.error.isEmpty())
    return report.renamed == 0 ? QCoreApplication::translate("qf::texts", "Nothing was renamed.")
                               : QCoreApplication::translate("qf::texts", "Stopped after %1: %2.")
                                     .arg(items(report.renamed), report.error);
  // A nonzero newerBatch is the number of the batch that still stands, and it is shown to the
  // user.
  if (report.newerBatch != 0)
    return QCoreApplication::translate("qf::texts",
                                       "Nothing was undone: a newer rename still stands (batch %1), "
                                       "and renames are undone newest first.")
        .arg(report.newerBatch);
  // Apply has no nothing-to-do text of its own and falls through to the checks below.
  if (report.nothingToDo) {
    switch (kind) {
    case BatchKind::Undo:
      return QCoreApplication::translate("qf::texts", "There is no rename to undo.");
    case BatchKind::Redo:
      return QCoreApplication::translate("qf::texts", "There is no rename to redo.");
    case BatchKind::Finish:
      return QCoreApplication::translate("qf::texts", "There is no interrupted rename to finish.");
    case BatchKind::Apply:
      break;
    }
  }
  const qsizetype refused = qsizetype(report.refused.size());
  if (report.cancelled)
    return report.renamed == 0 ? QCoreApplication::translate("qf::texts", "Cancelled: nothing was renamed.")
                               : QCoreApplication::translate("qf::texts", "Cancelled after %1 of %2.")
                                     .arg(number(report.renamed), items(report.planned));
  // Only Apply says every item keeps its name; an Undo or Redo with no renames and no refusals
  // goes on to "0 items renamed back." or "0 items renamed again.".
  if (report.renamed == 0 && refused == 0 && kind == BatchKind::Apply)
    return QCoreApplication::translate("qf::texts", "Nothing was renamed: every item keeps its name.");
  QString note = renamedCount(kind, report.renamed);
  // With 8 renamed and 2 refused, an Apply reads "8 items renamed. 2 items were not."
  if (refused > 0)
    note += QCoreApplication::translate("qf::texts", " %1 %2 not.")
                .arg(items(refused),
                     refused == 1 ? QCoreApplication::translate("qf::texts", "was", nullptr, 1)
                                  : QCoreApplication::translate("qf::texts", "were", nullptr, int(refused)));
  // The Finish prefix goes in front of the whole note, refusals included.
  if (kind == BatchKind::Finish)
    note = QCoreApplication::translate("qf::texts", "The interrupted rename is finished: ") + note;
  return note;
}

QString reportSummary(BatchKind kind, const batch::BatchReport& report)
{
  // With an error and no renames, the summary is this single line; otherwise the lines below are
  // joined with newlines.
  if (!report.error.isEmpty() && report.renamed == 0)
    return QCoreApplication::translate("qf::texts", "Nothing was renamed: %1.").arg(report.error);
  QStringList lines;
  if (!report.error.isEmpty())
    lines << QCoreApplication::translate("qf::texts", "Stopped after %1: %2.")
                 .arg(items(report.renamed), report.error);
  // A cancelled batch gives the cancellation line in place of the renamed count, never both.
  if (report.cancelled)
    lines << QCoreApplication::translate(
                 "qf::texts",
                 "Cancelled after %1 of %2. The others keep their names; Undo puts back the names "
                 "that were changed.")
                 .arg(number(report.renamed), items(report.planned));
  else
    lines << renamedCount(kind, report.renamed);
  const qsizetype refused = qsizetype(report.refused.size());
  if (refused > 0) {
    // Of the refused outcomes, those whose error is DiskNameRule; they are counted again inside
    // the refused total below.
    const qsizetype byDisk = std::count_if(report.refused.begin(), report.refused.end(), [](const batch::Outcome& o) {
      return o.result.error == RenameError::DiskNameRule;
    });
    if (byDisk > 0)
      lines << QCoreApplication::translate("qf::texts", "The disk cannot hold %1 of the new names.").arg(number(byDisk));
    const bool one = refused == 1;
    // A refused undo leaves those items under the batch's new names, so the Undo wording differs
    // from the other kinds.
    if (kind == BatchKind::Undo)
      lines << QCoreApplication::translate("qf::texts", "%1 could not be renamed back and %2:")
                   .arg(items(refused),
                        one ? QCoreApplication::translate("qf::texts", "keeps its new name", nullptr, 1)
                            : QCoreApplication::translate("qf::texts", "keep their new names", nullptr,
                                                          int(refused)));
    else
      lines << QCoreApplication::translate("qf::texts", "%1 could not be renamed and %2:")
                   .arg(items(refused),
                        one ? QCoreApplication::translate("qf::texts", "keeps its name", nullptr, 1)
                            : QCoreApplication::translate("qf::texts", "keep their names", nullptr,
                                                          int(refused)));
  }
  return lines.join(QLatin1Char('\n'));
}

text::ShownText reportItems(const batch::BatchReport& report)
{
  // Folders in the order their first refusal came, items in the order they were refused.
  std::vector<QByteArray> order;
  // The map sorts folders by their bytes, so the order vector keeps them in the order of each
  // folder's first refusal.
  std::map<QByteArray, std::vector<const batch::Outcome*>> byFolder;
  for (const batch::Outcome& o : report.refused) {
    auto [it, added] = byFolder.try_emplace(o.folder);
    if (added)
      order.push_back(o.folder);
    it->second.push_back(&o);
  }
  text::ShownText shown;
  // The translation is split around its %1 so the folder can go in as a native name between two
  // plain pieces. With "In %1:" the marker is 3, giving "In " + folder + ":". A translation
  // without %1 gets the folder after it, following a space.
  const QString inFolder = QCoreApplication::translate("qf::texts", "In %1:");
  const qsizetype marker = inFolder.indexOf(QLatin1String("%1"));
  for (const QByteArray& folder : order) {
    // A newline separates folder groups; none is added before the first.
    if (!shown.text().isEmpty())
      shown.appendPlain(QStringLiteral("\n"));
    shown.appendPlain(marker < 0 ? inFolder + QLatin1Char(' ') : inFolder.left(marker));
    shown.appendNativeName(folder);
    if (marker >= 0)
      shown.appendPlain(inFolder.mid(marker + 2));
    // Every folder in order was inserted by the loop above, so this lookup never adds an entry.
    for (const batch::Outcome* o : byFolder[folder]) {
      // Each item sits on its own line, indented four spaces, in the form "old → new: reason".
      shown.appendPlain(QStringLiteral("\n    "));
      shown.appendNativeName(o->from);
      // An item the pass could compute no new name for has none to show.
      if (!o->newName.isEmpty()) {
        shown.appendPlain(QStringLiteral(" \u2192 "));
        shown.appendName(o->newName);
      }
      shown.appendPlain(QStringLiteral(": ") + reasonText(o->result));
    }
  }
  return shown;
}

QString interruptedQuestion(qsizetype n)
{
  // n is the number of items in the interrupted batch, shown grouped: for example, "A rename of
  // 1,204 items was interrupted."
  return QCoreApplication::translate("qf::texts", "A rename of %1 was interrupted.").arg(items(n));
}

QString interruptedExplanation()
{
  return QCoreApplication::translate(
      "qf::texts", "Quillfern stopped before it had renamed them all. “Undo What Was Done” puts "
                   "back the names it changed; “Finish Renaming” renames the rest; "
                   "“Not Now” leaves every item as it is (Edit > Undo Rename can still undo it).");
}

QString undoWhatWasDone()
{
  // The explanation quotes this label and the two below in its own text, so a change to any of
  // them must be made there as well.
  return QCoreApplication::translate("qf::texts", "Undo What Was Done");
}

QString finishRenaming()
{
  return QCoreApplication::translate("qf::texts", "Finish Renaming");
}

QString notNow()
{
  return QCoreApplication::translate("qf::texts", "Not Now");
}

} // namespace qf::texts
