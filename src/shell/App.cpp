// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"

#include "shell/DialogResources.h"
#include "shell/MenuBar.h"
#include "shell/RenameWindow.h"
#include "text/ShownText.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QFontMetrics>

#include <bitset>

namespace qf {

namespace {
// Names show the control pictures and the angle brackets of their stand-ins where the window's font
// has them, and plain escapes ("\n", "<U+202E>") where it has not: a picture the font lacks would
// show as the same empty box for a line feed, a tab and an escape alike. The answers are taken once,
// here, so that names shown from any thread ask no font.
void standInsForTheFont()
{
  const QFontMetrics metrics(QApplication::font());
  std::bitset<0x22> pictures; // U+2400 to U+2421
  for (char32_t c = 0x2400; c <= 0x2421; ++c)
    pictures[c - 0x2400] = metrics.inFontUcs4(c);
  const bool brackets = metrics.inFontUcs4(0x27E8) && metrics.inFontUcs4(0x27E9);
  text::setGlyphCheck([pictures, brackets](char32_t c) {
    if (c >= 0x2400 && c <= 0x2421)
      return bool(pictures[c - 0x2400]);
    if (c == 0x27E8 || c == 0x27E9)
      return brackets;
    return true;
  });
}
} // namespace

App::App(QObject* parent) : QObject(parent)
{
  if (qobject_cast<QApplication*>(qApp))
    standInsForTheFont();
  if (qApp) {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive)
        activate();
      else
        deactivate();
    });
    // However the program is told to end, the settings are saved once.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
      if (m_window)
        m_window->saveSettings();
    });
  }
}

App::~App()
{
  m_window.reset();
}

bool App::start()
{
  // Set before the window opens, so that the update window the version check may show has it too.
  QGuiApplication::setWindowIcon(applicationIcon());
  m_window = std::make_unique<RenameWindow>(m_session);
  connect(m_window.get(), &RenameWindow::quitRequested, this, &App::quit);
  m_window->open();
  installMenuBar(*m_window);
  m_window->placeAtStart();
  m_window->show();
  m_window->askAboutInterruptedBatch();
  // After the window: it never waits for the server, whose answer may bring the update window later.
  if (preferences().nextVersionCheckTime != QLatin1String("0"))
    checkForNewVersion();
  if (quitApplication) {
    // The update window asked to end the program: what the window was opened with is kept.
    m_window->saveSettings();
    m_window->close();
    return false;
  }
  m_started = true;
  QGuiApplication::setQuitOnLastWindowClosed(true);
  return true;
}

void App::checkForNewVersion()
{
  if (versionCheck)
    versionCheck(preferences(), [this](bool leave) {
      if (leave)
        leaveForDownload();
    });
}

void App::leaveForDownload()
{
  quitApplication = true;
  // Before start() has finished, it ends the program itself.
  if (!m_started || !m_window)
    return;
  // A batch under way finishes first: ending the program in its middle would cut it short.
  if (m_session.isApplying()) {
    connect(&m_session, &RenameSession::batchRunningChanged, this, [this] {
      if (!m_session.isApplying())
        quit();
    });
    return;
  }
  quit();
}

void App::openDocument(const ItemRef& item)
{
  if (item && item->exists())
    m_session.appendItem(item);
}

void App::quit()
{
  if (m_window)
    m_window->close();
  QCoreApplication::exit(0);
}

void App::activate()
{
  if (m_window)
    m_window->setApplicationActive(true);
}

void App::deactivate()
{
  if (m_window)
    m_window->setApplicationActive(false);
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::FileOpen && watched == qApp) {
    const auto* open = static_cast<QFileOpenEvent*>(event);
    openDocument(FolderItem::fromPath(open->file()));
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace qf
