#pragma once
// A report open as the catalogue leaves it when it hands over to the section menu: a fresh
// application folder whose database is the program's, the scripted UI service, and stand-ins for
// the windows the menu and the clock window open by name.
#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantList>
#include <map>

#include "catalogue/frmMenu2.h"
#include "catalogue/frmReloj.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forma.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

class MenuPrueba : public ::testing::Test {
 protected:
  static inline const QString kClave = QStringLiteral("abc1232012");
  static inline const QString kNra = QStringLiteral("NRA0000000001");

  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsCarpetaEstatal = QStringLiteral("\\Estatal");
    g.gbEdicionEstatal = true;
    g.gnAnioReporte = 2012;
    g.gsJurisdiccion = QStringLiteral("F");
    Ejecuta("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, '2012')",
            {kClave, kNra});
    Ejecuta("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, '2012', 'Fundidora del Norte')",
            {kNra});
    catalogo::Registra_Formas_Menu();
    // The catalogue window, as the clock window's "&Inicio" shows it.
    core::Registra_Forma(QStringLiteral("frmPrincipal"), [this] {
      ++catalogosAbiertos;
      return Forma_De_Prueba(QStringLiteral("frmPrincipal"), QStringLiteral("Catálogo"));
    });
  }

  void TearDown() override {
    servicio.ToleraMensajes(true);
    // The test is over: a window's unsaved edits go with it.
    servicio.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    for (ui::Forma* f : ui::Forms::Todas())
      if (f) f->SetLiberarAlDescargar(true);
    ui::Forms::DescargaTodas();
    for (const QString& n : registradas) core::Registra_Forma(n, {});
    core::Registra_Forma(QStringLiteral("frmPrincipal"), {});
    core::Registra_Forma(QStringLiteral("frmMenu2"), {});
    core::Registra_Forma(QStringLiteral("frmReloj"), {});
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(sql, v, db::dbFailOnError);
  }
  int Cuenta(const QString& sql, const QVariantList& v = {}) {
    auto rs = core::G().gdbBase.OpenRecordset(sql, v, db::dbOpenSnapshot);
    const int n = rs.Fields(0).Value().toInt();
    rs.Close();
    return n;
  }

  // A plain window under a name, loaded and left for the test to show or hide.
  ui::Forma* Forma_De_Prueba(const QString& nombre, const QString& titulo) {
    auto* f = new ui::Forma(nombre);
    f->SetCaption(titulo);
    f->SetLiberarAlDescargar(true);
    f->Load();
    return f;
  }
  // Registers a stand-in for a section form; it re-enables the menu when unloaded, as section
  // forms do.
  void Registra_Seccion(const QString& nombre, const QString& titulo) {
    registradas << nombre;
    core::Registra_Forma(nombre, [this, nombre, titulo] {
      ++abiertas[nombre];
      return Forma_De_Prueba(nombre, titulo);
    });
  }

  // The report's classification row.
  void Clasifica(const QString& clase, const std::map<QString, QString>& respuestas) {
    QStringList columnas{QStringLiteral("ctcd_clve_sis"), QStringLiteral("clas_cuest_clave")};
    QStringList marcas{QStringLiteral("?"), QStringLiteral("?")};
    QVariantList valores{kClave, clase};
    for (const auto& [c, v] : respuestas) {
      columnas << c;
      marcas << QStringLiteral("?");
      valores << v;
    }
    Ejecuta(QStringLiteral("INSERT INTO MOVSCLASIFICA (%1) VALUES (%2)")
                .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            valores);
  }

  // Opens the menu as the catalogue does, with the report `clave` of `nra` (empty for a new one).
  catalogo::frmMenu2* Abre_Menu(const QString& clave, const QString& nra) {
    core::G().gsReporte = {clave, nra};
    ui::Forma* f = core::Abre_Forma(QStringLiteral("frmMenu2"));
    return dynamic_cast<catalogo::frmMenu2*>(f);
  }

  CarpetaAplicacionTemporal carpeta;
  ServicioUIGuionado servicio;
  int catalogosAbiertos = 0;
  std::map<QString, int> abiertas;
  QStringList registradas;
};

}  // namespace zqv::pruebas
