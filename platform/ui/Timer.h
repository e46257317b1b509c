#pragma once
// Timer control: raises its Timer event (the signal Tick, since a member cannot bear the class
// name) every Interval milliseconds while Enabled and Interval > 0.
#include <QObject>
#include <QTimer>

namespace zqv::ui {

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr, const QString& nombre = {});

  QString Name() const { return objectName(); }
  int Interval() const { return intervalo_; }
  void SetInterval(int ms);
  bool Enabled() const { return habilitado_; }
  void SetEnabled(bool b);

 signals:
  void Tick();

 private:
  void Ajusta();

  QTimer reloj_;
  int intervalo_ = 0;
  bool habilitado_ = true;
};

}  // namespace zqv::ui
