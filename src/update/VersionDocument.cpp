// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/VersionDocument.h"

#include "text/Text.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace qf {

VersionDocument VersionDocument::parse(const QString& body)
{
  const QStringList lines = body.split(QLatin1Char('\n'));
  const auto line = [&lines](qsizetype number) {
    return number <= lines.size() ? lines[number - 1] : QString();
  };
  return {line(2), line(3), line(4)};
}

bool sameVersion(const QString& a, const QString& b)
{
  return text::equalIgnoringCase(a, b);
}

bool versionIsGreater(const QString& a, const QString& b)
{
  // Folded texts compared code point by code point: the first difference decides, and a
  // proper beginning of a longer text is the smaller.
  const QList<uint> left = text::caseFolded(a).toUcs4();
  const QList<uint> right = text::caseFolded(b).toUcs4();
  return std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end());
}

bool offersNewVersion(const QString& offered, const QString& running, const QString& lastChecked)
{
  return !sameVersion(offered, running) && versionIsGreater(offered, lastChecked);
}

QString versionDocumentUrl(const QString& server)
{
  return server + QStringLiteral("/versions/Quillfern%20Version%20Information.txt");
}

QString productPageUrl(const QString& server)
{
  return server + QStringLiteral("/quillfern.html");
}

QString versionLineText(const QString& running, const QString& offered)
{
  return QCoreApplication::translate("qf::VersionDocument",
                                     "You are currently using version %1, the new version is %2.")
      .arg(running, offered);
}

QString whatsNewText(const QString& offered, const QString& notes)
{
  return QCoreApplication::translate("qf::VersionDocument", "What's new in version %1:").arg(offered) +
         QStringLiteral("\n\n") + notes;
}

} // namespace qf
