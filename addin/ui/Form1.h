/*
 * Keeps the about box's data, an AcercaDe held by value, beside pointers to its labels and button.
 * The accessors hand out the live objects, not copies, so what modelo() returns is valid only
 * while the window exists. ServiciosQt builds one on demand and shows the same one again until it
 * is gone.
 */
#pragma once
// The add-in's about box: title, version, the maker's web address as a link, and "OK".
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "addin/AcercaDe.h"
#include "addin/Modulo.h"

namespace ostrivale::ui {

class Form1 : public QWidget {
 public:
  Form1(const std::string& carpeta, DatosFabricante fabricante, Servicios& servicios);

  AcercaDe& modelo() { return modelo_; }
  QLabel* lblTitle() const { return lblTitle_; }
  QLabel* lblVersion() const { return lblVersion_; }
  QLabel* lblDisclaimer() const { return lblDisclaimer_; }
  QLabel* Label1() const { return label1_; }
  QPushButton* PushButton22() const { return pushButton22_; }
  // Stays false until code of this class sets pielAplicada_.
  bool Desollada() const { return pielAplicada_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  void Form_Load();
  void Aplica_Piel();
  void CargaPuntero(const QString& ruta);
  void MuestraEstado();

  AcercaDe modelo_;
  QLabel* lblTitle_;
  QLabel* lblVersion_;
  QLabel* lblDisclaimer_;
  QLabel* label1_;
  QPushButton* pushButton22_;
  QCursor punteroPropio_{Qt::ArrowCursor};
  bool pielAplicada_ = false;
};

}  // namespace ostrivale::ui
