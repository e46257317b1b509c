// A number typed into a cell and left with its editor open, straight to a command, with the user's
// mouse and keyboard through the X server: the command takes what the editor holds. Table 1.4.1's
// buttons take no focus from a click, so only its quantity box's leave rule ever put the typed
// text into the grid; a save straight after the keys stored the old quantity and said it saved.
#include <QApplication>
#include <QPointer>
#include <functional>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "sections/sec1/energia/frmsec1_4.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/manejo/frmResSolid6.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

using seccion1::frmsec1_4;

class EditorAbierto : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
    // A stored row of the productive-process area: gas, 0.5 m3.
    Ejecuta(QStringLiteral("INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum, coen_cant, coen_unid) "
                           "VALUES (?, '1', 'PP', 'GN', 0.5, '3')"),
            {core::G().gsReporte[0]});
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  }

  static QVariant Cantidad() {
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT coen_cant FROM CONENER WHERE coen_clve_sis = ? AND coen_arco = 'PP'"),
        {core::G().gsReporte[0]}, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }

  QPointer<frmsec1_4> Abre_Tabla() {
    QPointer<frmsec1_4> forma = qobject_cast<frmsec1_4*>(Abre(QStringLiteral("frmsec1_4")));
    return forma && forma->Visible() ? forma : nullptr;
  }

  // Opens the table, clicks the stored quantity and types `teclas` over it; the editor is left open.
  QPointer<frmsec1_4> Teclea_Cantidad(const QString& teclas) {
    QPointer<frmsec1_4> forma = Abre_Tabla();
    if (!forma) return forma;
    EXPECT_EQ(forma->mshGrid->TextMatrix(1, 2), QStringLiteral("0.5"));
    real::Clic_Celda(*forma->mshGrid, 1, 2);
    real::Escribe(teclas);
    EXPECT_TRUE(forma && forma->Text1->isVisible() && forma->Text1->Text() == teclas)
        << "la caja de la cantidad no tiene lo tecleado";
    return forma;
  }

  int Preguntas_Al_Cerrar() const {
    return int(servicio->Mensajes().filter(QStringLiteral("SI.- Guarda y continua")).size());
  }
};

// Guardar clicked with the quantity box still open stores the quantity typed; the window then
// equals the database, so closing asks nothing, and reopened it shows the quantity stored.
TEST_F(EditorAbierto, GuardarConLaCajaAbiertaGuardaLaCantidadTecleada) {
  struct Caso {
    const char* teclas;
    double guardado;
    const char* mostrado;
  };
  for (const Caso& c : {Caso{"8", 8, "8"}, Caso{"7,500", 7500, "7500"}}) {
    SCOPED_TRACE(c.teclas);
    Ejecuta(QStringLiteral("UPDATE CONENER SET coen_cant = 0.5 WHERE coen_clve_sis = ?"), {core::G().gsReporte[0]});
    QPointer<frmsec1_4> forma = Teclea_Cantidad(QString::fromLatin1(c.teclas));
    ASSERT_TRUE(forma);
    servicio->OlvidaMensajes();
    real::Clic(forma->cmdGuardar);
    Deja_Vigilar();
    ASSERT_TRUE(forma);
    EXPECT_EQ(Cantidad().toDouble(), c.guardado) << "mensajes: " << servicio->Mensajes().join(u'|').toStdString();
    EXPECT_EQ(forma->mshGrid->TextMatrix(1, 2), QString::fromLatin1(c.mostrado));
    // Nothing the editor held turns up elsewhere once it is left.
    real::Clic_Celda(*forma->mshGrid, 1, 1);
    real::Tecla(Qt::Key_Escape);
    EXPECT_EQ(forma->mshGrid->TextMatrix(0, 0), QString());
    EXPECT_EQ(forma->mshGrid->TextMatrix(1, 2), QString::fromLatin1(c.mostrado));
    servicio->OlvidaMensajes();
    real::Clic(forma->cmdCerrar);
    EXPECT_FALSE(forma && forma->Cargada()) << "la tabla no se cerró";
    EXPECT_EQ(Preguntas_Al_Cerrar(), 0) << "preguntó al cerrar aunque la base tiene lo que muestra";
    Cierra(forma);
    forma = Abre_Tabla();
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->mshGrid->TextMatrix(1, 2), QString::fromLatin1(c.mostrado));
    Cierra(forma);
  }
}

// Closed with the box still open (its Cerrar, or the window's close box), the table asks its
// question about the quantity typed, and Yes stores it.
TEST_F(EditorAbierto, CerrarConLaCajaAbiertaPreguntaYGuardaLaCantidadTecleada) {
  struct Caso {
    const char* como;
    std::function<void(frmsec1_4&)> cierra;
  };
  const Caso casos[] = {
      {"Cerrar", [](frmsec1_4& f) { real::Clic(f.cmdCerrar); }},
      // The close box takes no focus either; its window is closed as the box closes it.
      {"cuadro de cierre", [](frmsec1_4& f) { f.Ventana()->close(); }},
  };
  double cantidad = 8;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    ++cantidad;
    QPointer<frmsec1_4> forma = Teclea_Cantidad(QString::number(cantidad));
    ASSERT_TRUE(forma);
    servicio->OlvidaMensajes();
    servicio->Responde(ui::vbYes);
    c.cierra(*forma);
    Deja_Vigilar();
    EXPECT_EQ(Preguntas_Al_Cerrar(), 1) << "mensajes: " << servicio->Mensajes().join(u'|').toStdString();
    EXPECT_EQ(Cantidad().toDouble(), cantidad);
    Cierra(forma);
    forma = Abre_Tabla();
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->mshGrid->TextMatrix(1, 2), QString::number(cantidad));
    Cierra(forma);
    Ejecuta(QStringLiteral("UPDATE CONENER SET coen_cant = 0.5 WHERE coen_clve_sis = ?"), {core::G().gsReporte[0]});
  }
}

// Ctrl+F4, typed with the quantity box still open, closes the table as its close box does: it asks
// its question about the quantity typed, and Yes stores it. Before, the key did nothing.
TEST_F(EditorAbierto, CtrlF4CierraLaVentanaYPreguntaPorLoTecleado) {
  QPointer<frmsec1_4> forma = Teclea_Cantidad(QStringLiteral("12"));
  ASSERT_TRUE(forma);
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbYes);
  real::Tecla(Qt::Key_F4, Qt::ControlModifier);
  Deja_Vigilar();
  EXPECT_FALSE(forma && forma->Cargada()) << "Ctrl+F4 no cerró la tabla";
  EXPECT_EQ(Preguntas_Al_Cerrar(), 1) << "mensajes: " << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_EQ(Cantidad().toDouble(), 12);
  Cierra(forma);
  forma = Abre_Tabla();
  ASSERT_TRUE(forma);
  EXPECT_EQ(forma->mshGrid->TextMatrix(1, 2), QStringLiteral("12"));
  Cierra(forma);
}

// The generator's address of the state management table, typed in its pop-up editor, with
// Guardar clicked at once: the editor lies inside the table's window and keeps the focus through
// the click, and keeps a street typed without a country for its closing. The save finishes it
// first and stores the street; before, it found the address empty and stored nothing.
TEST_F(EditorAbierto, GuardarConElEditorEmergenteAbiertoGuardaLoTecleado) {
  const QString r = core::G().gsReporte[0];
  Ejecuta(QStringLiteral("INSERT INTO MANRESOLUR (manrs_clve_sis, manrs_moma, manrs_clve, manrs_nom, manrs_tire, "
                         "manrs_resi, manrs_cant, manrs_unid) VALUES (?, 'ACO', 1, 'Uno', 'RSU', 'RES-01', 2.5, '3')"),
          {r});
  Ejecuta(QStringLiteral("INSERT INTO EMPMANRESOLUR (emprs_clve_sis, emprs_moma, emprs_naut) VALUES (?, 'ACO', 'AU-7')"),
          {r});
  QPointer<sec4::frmResSolid6> forma = qobject_cast<sec4::frmResSolid6*>(Abre(QStringLiteral("frmResSolid6")));
  ASSERT_TRUE(forma && forma->Visible());
  ASSERT_EQ(forma->mshGrid->TextMatrix(2, 1), QStringLiteral("1"));
  real::Clic_Celda(*forma->mshGrid, 2, 3);
  real::Escribe(QStringLiteral("QW12"));
  QPointer<emergentes::frmSec4_1EstaPop2> editor;
  for (ui::Forma* f : ui::Forms::Todas())
    if (auto* e = qobject_cast<emergentes::frmSec4_1EstaPop2*>(f); e && e->Cargada() && e->isVisible()) editor = e;
  ASSERT_TRUE(editor) << "el editor del domicilio no se abrió";
  EXPECT_EQ(editor->txtEmpresa[0]->Text(), QStringLiteral("QW12"));
  servicio->OlvidaMensajes();
  real::Clic(forma->Herramientas->imgComando[0]);
  Deja_Vigilar();
  ASSERT_TRUE(forma);
  EXPECT_FALSE(editor && editor->isVisible());
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT manrs_calle FROM MANRESOLUR WHERE manrs_clve_sis = ? AND manrs_moma = 'ACO'"), {r},
      db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields(0).Value().toString(), QStringLiteral("QW12"))
      << "mensajes: " << servicio->Mensajes().join(u'|').toStdString();
  Cierra(forma);
}

}  // namespace
}  // namespace zqv::pruebas
