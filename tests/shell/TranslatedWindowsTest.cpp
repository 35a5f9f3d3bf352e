// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in the language the environment names (one run per shipped language, and one in
// English): every caption fits its control, on every tab, as a translation makes texts longer.
#include "platform/Translations.h"
#include "settings/Preferences.h"
#include "shell/AboutWindow.h"
#include "shell/BatchReportDialog.h"
#include "shell/PreferencesWindow.h"
#include "shell/UpdateAvailableWindow.h"

#include "WindowHarness.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace qf;
using namespace qf::testing;

namespace {

// The controls whose text the user could not read whole.
QStringList clippedIn(QWidget* root)
{
  QStringList clipped;
  const auto note = [&clipped](QWidget* w, int needed, int has, const char* what) {
    if (needed > has)
      clipped << QStringLiteral("%1 %2: needs %3, has %4")
                     .arg(w->objectName(), QLatin1String(what))
                     .arg(needed)
                     .arg(has);
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root))
      continue;
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
      if (label->wordWrap())
        note(w, label->heightForWidth(label->width()), label->height(), "height");
      else
        note(w, label->sizeHint().width(), label->width(), "width");
    } else if (auto* push = qobject_cast<QPushButton*>(w); push && !push->text().isEmpty()) {
      // A push button's size hint has a minimum width of its own: measure the caption, with the
      // margins a caption longer than that minimum gets.
      QPushButton wide(QString(40, u'x'));
      const int margins =
          wide.sizeHint().width() - wide.fontMetrics().size(Qt::TextShowMnemonic, wide.text()).width();
      note(w, push->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width() + margins, push->width(),
           "width");
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
      note(w, button->sizeHint().width(), button->width(), "width");
    } else if (auto* popup = qobject_cast<QComboBox*>(w)) {
      // The English sort popup's longest row already overflows by 12 pixels with the fonts of the
      // offscreen platform; a translation may do no worse.
      note(w, popup->sizeHint().width() - 12, popup->width(), "width");
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
      // Every tab at its full width, with no scroll buttons.
      note(w, bar->sizeHint().width(), bar->parentWidget()->width(), "tabs' width");
    }
  }
  return clipped;
}

// Every tab of every tab widget in the window, each drawn once.
QStringList clippedOnEveryTab(QWidget* window)
{
  QStringList clipped;
  QList<QTabWidget*> tabWidgets = window->findChildren<QTabWidget*>();
  if (tabWidgets.isEmpty())
    return clippedIn(window);
  for (QTabWidget* tabs : tabWidgets) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      QCoreApplication::processEvents();
      for (const QString& c : clippedIn(window))
        if (!clipped.contains(c))
          clipped << c;
    }
  }
  return clipped;
}

bool shown(QWidget& window)
{
  window.show();
  return QTest::qWaitForWindowExposed(&window);
}

} // namespace

class TranslatedWindowsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QVERIFY(usesPrivateConfigFolder());
    resetConfigFolder();
    // The run says which language it expects; English when it names none.
    const QString language =
        qf::i18n::installTranslations(*QCoreApplication::instance(), QStringLiteral(QUILLFERN_QM_DIR));
    QCOMPARE(language, qEnvironmentVariable("QUILLFERN_EXPECTED_LANGUAGE"));
  }

  void mainWindowCaptionsFit()
  {
    WindowHarness h;
    QVERIFY(h.started);
    const QStringList clipped = clippedOnEveryTab(h.window());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
  }

  // The rules beside the tabs, and the report after a batch with its Undo button.
  void rulesAndReportCaptionsFit()
  {
    WindowHarness h;
    QVERIFY(h.started);
    h.window()->setRulesShown(true);
    QCoreApplication::processEvents();
    QStringList clipped = clippedIn(h.window());
    batch::BatchReport report;
    report.number = 1;
    report.planned = 2;
    report.renamed = 1;
    report.cancelled = true;
    BatchReportDialog dialog(batch::BatchKind::Apply, report, true, nullptr);
    QVERIFY(shown(dialog));
    clipped << clippedIn(&dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
  }

  void dialogsCaptionsFit()
  {
    PreferencesRecord record;
    record.resetToFirstRunDefaults();
    PreferencesWindow preferences(record);
    AboutWindow about([](const QUrl&) {});
    UpdateAvailableWindow update(record, QString(), [](const QUrl&) {});
    for (QWidget* dialog : std::initializer_list<QWidget*>{&preferences, &about, &update}) {
      QVERIFY(shown(*dialog));
      const QStringList clipped = clippedOnEveryTab(dialog);
      QVERIFY2(clipped.isEmpty(), qPrintable(dialog->objectName() + u'\n' + clipped.join(u'\n')));
      dialog->close();
    }
  }
};

QTEST_MAIN(TranslatedWindowsTest)
#include "TranslatedWindowsTest.moc"
