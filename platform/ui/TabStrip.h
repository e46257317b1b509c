#pragma once
// Tab control: one page per tab; controls of a tab are children of its page. Tab counts from 0.
// Changing the tab, by the user or by code, raises Click(PreviousTab).
#include <QTabWidget>

#include "platform/ui/Control.h"

namespace zqv::ui {

class TabStrip : public Control<TabStrip, QTabWidget> {
  Q_OBJECT
 public:
  explicit TabStrip(QWidget* parent = nullptr, const QString& nombre = {});

  // Adds a tab and returns its page.
  QWidget* AgregaPestana(const QString& caption);
  QWidget* Pagina(int i) const { return widget(i); }
  int Tabs() const { return count(); }
  int Tab() const { return currentIndex(); }
  void SetTab(int i);
  QString TabCaption(int i) const { return tabText(i); }
  void SetTabCaption(int i, const QString& c) { setTabText(i, c); }
  bool TabEnabled(int i) const { return isTabEnabled(i); }
  void SetTabEnabled(int i, bool b) { setTabEnabled(i, b); }
  bool TabVisible(int i) const { return isTabVisible(i); }
  void SetTabVisible(int i, bool b) { setTabVisible(i, b); }

 signals:
  ZQV_EVENTOS_BASICOS
  void Click(int PreviousTab);

 private:
  int anterior_ = -1;
};

}  // namespace zqv::ui
