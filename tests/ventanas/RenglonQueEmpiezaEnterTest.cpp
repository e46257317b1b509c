// Tables whose Enter on the last row's last cell starts the next row, in real windows, filled as
// their user fills them: each cell through the list, box or dialog its first key opens, left with
// Enter. Guardar stores the row filled without asking about the blank row Enter started, and the
// window opened again shows what was stored.
#include <QPointer>
#include <QRegularExpression>

#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TreeView.h"
#include "sections/sec4/empresas43/frmSec4_3_Fix.h"
#include "sections/sec4/frmSec4_3.h"
#include "sections/sec4/frmSec4_3P2.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class RenglonQueEmpiezaEnter : public ProgramaEnVentanas {
 protected:
  // The window opened as the walks open it, on the establishment's own wastes.
  empresas43::frmSec4_3_Fix* Abre_Establecimiento() {
    auto* arbol = qobject_cast<empresas43::frmSec4_3_Fix*>(Abre_Del_Registro(QStringLiteral("frmSec4_3_Fix")).data());
    if (!arbol) return nullptr;
    if (real::A_La_Vista(arbol->optTipo[0]) && !arbol->optTipo[0]->Value()) real::Clic(arbol->optTipo[0]);
    return Hasta([&] { return arbol->Empresa_Actual() == u"99999"; }) ? arbol : nullptr;
  }

  // Types `teclas` on the cell, as the user does: a click, the keys, Enter.
  static void Llena_Celda(ui::FlexGrid& grid, int fila, int col, const QString& teclas) {
    real::Clic_Celda(grid, fila, col);
    real::Escribe(teclas);
    real::Tecla(Qt::Key_Return);
  }

  static QString Lee(const QString& sql, const QVariantList& valores) {
    db::Recordset rs = core::G().gdbBase.OpenRecordset(sql, valores, db::dbOpenSnapshot);
    return rs.Eof() ? QString() : rs.Fields(0).Value().toString();
  }
  // What the establishment's one stored waste holds in `columna`.
  static QString Guardado(const char* columna) {
    return Lee(QStringLiteral("SELECT %1 FROM MANREPE WHERE marp_clve_sis = ? AND marp_clve_emp = 99999").arg(QLatin1String(columna)),
               {kClave});
  }
  // The messages shown since `desde` that tell of missing data.
  QStringList Faltantes_Desde(int desde) const {
    return servicio->Mensajes().mid(desde).filter(QRegularExpression(QStringLiteral("incomplet|faltant|No se capturaron")));
  }
};

TEST_F(RenglonQueEmpiezaEnter, LaTabla43PorEmpresaGuardaElRenglonLlenado) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  empresas43::frmSec4_3_Fix* arbol = Abre_Establecimiento();
  ASSERT_TRUE(arbol) << "la tabla 4.3 por empresa no mostró el establecimiento";
  ui::FlexGrid& grid = *arbol->mshGrid;
  ASSERT_EQ(grid.Rows(), 2) << "el establecimiento ya tenía residuos";

  Llena_Celda(grid, 1, 1, QStringLiteral("RP1.1/01"));
  ASSERT_TRUE(Hasta([&] { return grid.TextMatrix(1, 1) == u"RP1.1/01"; })) << "la norma quedó \"" << grid.TextMatrix(1, 1).toStdString() << '"';
  Llena_Celda(grid, 1, 11, QStringLiteral("12.5"));
  ASSERT_TRUE(Hasta([&] { return grid.TextMatrix(1, 11) == u"12.5"; })) << "la cantidad quedó \"" << grid.TextMatrix(1, 11).toStdString() << '"';
  // Enter on the unit, the row's last column, starts the next row.
  Llena_Celda(grid, 1, 12, QStringLiteral("kg"));
  ASSERT_TRUE(Hasta([&] { return grid.TextMatrix(1, 12) == u"kg" && grid.Rows() == 3; }))
      << "la unidad quedó \"" << grid.TextMatrix(1, 12).toStdString() << "\" con " << grid.Rows() << " renglones";

  const int desde = int(servicio->Mensajes().size());
  real::Clic(arbol->cmdComando1[1]);
  Deja_Vigilar();
  EXPECT_TRUE(servicio->Mensajes().mid(desde).isEmpty())
      << "Guardar dijo: " << servicio->Mensajes().mid(desde).join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(Guardado("marp_nom"), QStringLiteral("RP1.1/01"));
  EXPECT_EQ(core::Lee_Numero(Guardado("marp_cant")).valor, 12.5);
  EXPECT_EQ(Guardado("marp_unid"), QStringLiteral("2"));

  // Closing asks nothing: the window holds what is stored.
  const int alCerrar = int(servicio->Mensajes().size());
  Cierra(arbol);
  EXPECT_TRUE(servicio->Mensajes().mid(alCerrar).isEmpty())
      << "al cerrar dijo: " << servicio->Mensajes().mid(alCerrar).join(QStringLiteral(" / ")).toStdString();
  arbol = Abre_Establecimiento();
  ASSERT_TRUE(arbol) << "la tabla 4.3 por empresa no se volvió a abrir";
  EXPECT_EQ(arbol->mshGrid->TextMatrix(1, 1), QStringLiteral("RP1.1/01"));
  EXPECT_EQ(arbol->mshGrid->TextMatrix(1, 11), QStringLiteral("12.5"));
  EXPECT_EQ(arbol->mshGrid->TextMatrix(1, 12), QStringLiteral("kg"));
}

// Table 4.2.2's stored wastes of a warehouse: a quantity typed over the stored one, and the
// extension's office and date typed into the dialog of the row's last cell, whose Enter starts the
// next row.
TEST_F(RenglonQueEmpiezaEnter, LosResiduosDeUnAlmacenGuardanElRenglonLlenado) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  const auto abre = [&] { return qobject_cast<sec4::frmSec4_3P2*>(Abre_Del_Registro(QStringLiteral("frmSec4_3P2")).data()); };
  QPointer<sec4::frmSec4_3P2> residuos = abre();
  ASSERT_TRUE(residuos);
  ui::FlexGrid& grid = *residuos->mshGrid;
  ASSERT_EQ(grid.Rows(), 3) << "el almacén no muestra un residuo guardado";
  const int almacen = residuos->Almacen();

  Llena_Celda(grid, 2, 2, QStringLiteral("42"));
  ASSERT_TRUE(Hasta([&] { return grid.TextMatrix(2, 2) == u"42"; })) << "la cantidad quedó \"" << grid.TextMatrix(2, 2).toStdString() << '"';
  real::Clic_Celda(grid, 2, 6);
  real::Escribe(QStringLiteral("OFICIO 12"));
  ASSERT_TRUE(Hasta([] {
    ui::Forma* f = ui::Forms::Busca(QStringLiteral("frmTextos1"));
    return f && f->isVisible();
  })) << "la prórroga no abrió su diálogo";
  real::Tecla(Qt::Key_Tab);
  real::Escribe(QStringLiteral("2025"));
  real::Tecla(Qt::Key_Return);
  ASSERT_TRUE(Hasta([&] { return grid.TextMatrix(2, 6) == u"OFICIO 12:2025" && grid.Rows() == 4; }))
      << "la prórroga quedó \"" << grid.TextMatrix(2, 6).toStdString() << "\" con " << grid.Rows() << " renglones";

  const int desde = int(servicio->Mensajes().size());
  real::Clic(residuos->cmdGuardar);
  Deja_Vigilar();
  EXPECT_TRUE(Faltantes_Desde(desde).isEmpty()) << "Guardar dijo: " << Faltantes_Desde(desde).join(QStringLiteral(" / ")).toStdString();
  const QVariantList almacenDelReporte{kClave, almacen};
  EXPECT_EQ(core::Lee_Numero(Lee(QStringLiteral("SELECT garp_cant FROM GENALREP WHERE garp_clve_sis = ? AND garp_nalm = ?"),
                                 almacenDelReporte))
                .valor,
            42);
  EXPECT_EQ(Lee(QStringLiteral("SELECT garp_ofic FROM GENALREP WHERE garp_clve_sis = ? AND garp_nalm = ?"), almacenDelReporte),
            QStringLiteral("OFICIO 12"));

  Cierra(residuos);
  Cierra(ui::Forms::Busca(QStringLiteral("frmSec4_3")));
  residuos = abre();
  ASSERT_TRUE(residuos) << "los residuos del almacén no se volvieron a abrir";
  EXPECT_EQ(residuos->mshGrid->TextMatrix(2, 2), QStringLiteral("42"));
  EXPECT_EQ(residuos->mshGrid->TextMatrix(2, 6), QStringLiteral("OFICIO 12:2025"));
}

// Table 4.2.2's warehouses, a new one: its kind marked, its local, ventilation and lighting chosen
// in their lists by a key and Enter; Enter on the lighting, the row's last list, starts the next
// row. Guardar stores the warehouse filled without asking about that blank row, and the window
// opened again shows it.
TEST_F(RenglonQueEmpiezaEnter, LaTablaDeAlmacenesGuardaElRenglonLlenado) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  Ejecuta(QStringLiteral("DELETE FROM CARALMAC WHERE caal_clve_sis = ?"), {kClave});
  const auto abre = [&] { return qobject_cast<sec4::frmSec4_3*>(Abre(QStringLiteral("frmSec4_3"))); };
  QPointer<sec4::frmSec4_3> almacenes = abre();
  ASSERT_TRUE(almacenes && almacenes->Visible());
  ui::FlexGrid& grid = *almacenes->mshGrid;
  ASSERT_EQ(grid.Rows(), 3);
  Llena_Celda(grid, 2, 2, QStringLiteral("X"));
  Llena_Celda(grid, 2, 4, QStringLiteral("LC"));
  Llena_Celda(grid, 2, 5, QStringLiteral("VF"));
  Llena_Celda(grid, 2, 6, QStringLiteral("NE"));
  ASSERT_TRUE(Hasta([&] { return grid.Rows() == 4; })) << "Enter en la iluminación no empezó otro renglón";
  ASSERT_EQ(QStringList({grid.TextMatrix(2, 2), grid.TextMatrix(2, 4), grid.TextMatrix(2, 5), grid.TextMatrix(2, 6)}),
            QStringList({QStringLiteral("X"), QStringLiteral("LC"), QStringLiteral("VF"), QStringLiteral("NE")}));

  const int desde = int(servicio->Mensajes().size());
  real::Clic(almacenes->cmdGuardar);
  Deja_Vigilar();
  EXPECT_TRUE(Faltantes_Desde(desde).isEmpty()) << "Guardar dijo: " << Faltantes_Desde(desde).join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(Lee(QStringLiteral("SELECT caal_tial || caal_cval || caal_cvav || caal_cvai FROM CARALMAC WHERE caal_clve_sis = ?"),
                {kClave}),
            QStringLiteral("BJLCVFNE"));
  Cierra(almacenes);
  almacenes = abre();
  ASSERT_TRUE(almacenes && almacenes->Visible());
  EXPECT_EQ(almacenes->mshGrid->Rows(), 3);
  EXPECT_EQ(almacenes->mshGrid->TextMatrix(2, 5), QStringLiteral("VF"));
  Cierra(almacenes);
}

}  // namespace
}  // namespace zqv::pruebas
