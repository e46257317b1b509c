/*
 * Drives the tree, import and export forms through their buttons, keys and menus, from a
 * tab-separated file on disk to rows in EMARESPE, MANREPE and TRAEMAREP. The fixture registers the
 * forms before each case and unloads them afterwards. ui_ answers for the file picker and the
 * message boxes, so a path or an expected message is scripted before the click that asks for it.
 * The import form's grids hold data from row 2 on, so a count of 3 rows means one record or an
 * empty grid. ArbolTest adds an open tree form and helpers that type into it.
 */
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmAviso.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"
#include "sections/sec4/empresas43/ArbolEmpresas.h"
#include "sections/sec4/empresas43/RegistroEmpresas43.h"
#include "sections/sec4/empresas43/frmExportar.h"
#include "sections/sec4/empresas43/frmImportar4_3.h"
#include "sections/sec4/empresas43/frmSec4_3_Fix.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::empresas43 {
namespace {

using core::G;

using pruebas::Q;

class FormasEmpresas43Test : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    Registra_Formas_Empresas43();
  }
  void TearDown() override {
    // Forms are unloaded while the database is still open; BaseAbierta::TearDown comes last for
    // that reason. A form the case never opened is not found and is skipped.
    for (const QString& n :
         {frmExportar::kNombre, frmImportar4_3::kNombre, frmSec4_3_Fix::kNombre, QStringLiteral("frmAviso")})
      if (ui::Forma* f = ui::Forms::Busca(n)) f->Unload();
    // No event loop runs between cases, so deletions that were put off have to be delivered by
    // hand, or a form of this case could live on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty factory takes the place of the one that SetUp registered, so these forms do not
    // stay registered for other fixtures.
    for (const QString& n : {frmExportar::kNombre, frmImportar4_3::kNombre, frmSec4_3_Fix::kNombre})
      core::Registra_Forma(n, {});
    BaseAbierta::TearDown();
  }
  // A tab-separated file as a spreadsheet saves it: Windows-1252, CR LF line ends.
  QString Archivo(const char* nombre, const QByteArray& renglones) {
    const QString ruta = dir.filePath(QString::fromLatin1(nombre));
    QFile f(ruta);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function returning QString.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "Registro\tEstado\tRaz\xF3n "
        "social\tNOM\tC\tR\tE\tT\tI\tB\tClave\tCantidad\tUnidad\tSistema\tAutorizaci\xF3n\r\n");
    // The heading line above is written for every file, so callers pass data lines alone. The file
    // is flushed and closed when f goes out of scope, before anyone opens the returned path.
    f.write(renglones);
    return ruta;
  }
  // Three wastes and one blank line, read as four records. The second waste leaves register, state
  // and name empty, as under a merged cell, and must take them from NRA0001. The literals are
  // split after \xED and \x80 because a hex escape runs on through any hex digit that follows, and
  // the "a" of the name is one.
  QString Archivo_Tres_Registros() {
    return Archivo("tabla43.txt",
                   "NRA0001\t09\tCompa\xF1\xED"
                   "a \x80"
                   " Uno\tRP1.1/01\tX\t\t\t\t\t\tA1\t12.5\t1\tRE1\tT-1\r\n"
                   "\t\t\tRP2.1/01\t\t\tx\t\t\t\tB1\t3\t2\tRM1\t\r\n"
                   "\r\n"
                   "NRA0002\t15\tOtra\tRP1.1/01\tX\t\t\t\t\t\tA1\t1\t3\tOMT1\t\r\n");
  }
  frmImportar4_3* Abre_Importacion(const QString& ruta) {
    auto* w = qobject_cast<frmImportar4_3*>(core::Abre_Forma(frmImportar4_3::kNombre));
    EXPECT_TRUE(w);
    ui_.EsperaRuta(ruta);
    w->CmdBuscar->Click();
    return w;
  }
  // Skips the two heading rows, so element 0 of the list is grid row 2.
  QStringList Columna(ui::FlexGrid* g, int col) {
    QStringList c;
    for (int r = 2; r < g->Rows(); ++r) c << g->TextMatrix(r, col);
    return c;
  }

  pruebas::ServicioUIGuionado ui_;
  QTemporaryDir dir;
};

TEST_F(FormasEmpresas43Test, UnArchivoDeHojaDeCalculoLlegaALasTablasDeEmpresas) {
  // The handler is called directly because the import button itself is shown only when certain
  // tool files exist, which another case covers.
  auto* arbol = qobject_cast<frmSec4_3_Fix*>(core::Abre_Forma(frmSec4_3_Fix::kNombre));
  ASSERT_TRUE(arbol);
  // The tree's import button leads through the notice to the import.
  arbol->cmdImportar_Click();
  ASSERT_TRUE(dialogos::frmAviso::Actual());
  dialogos::frmAviso::Actual()->cmdAvanzar_Click();
  auto* w = qobject_cast<frmImportar4_3*>(ui::Forms::Busca(frmImportar4_3::kNombre));
  ASSERT_TRUE(w);
  ui_.EsperaRuta(Archivo_Tres_Registros());
  w->CmdBuscar->Click();
  // Two heading rows plus four records; the blank line still counts until step 1 removes it.
  ASSERT_EQ(w->mshGrid->Rows(), 6);
  EXPECT_EQ(w->mshGrid->TextMatrix(2, 3), Q("Compañía € Uno"));
  EXPECT_TRUE(w->txtAccion->Text().endsWith(Q("Finalizada la lectura, número de registros leídos: 4")));

  ui_.EsperaMensaje(Q("Se marcaron en rojo"));
  // The first button marks the empty rows and says so, the second removes them and numbers the
  // rest again. The blank record was in row 4, which now holds NRA0002.
  w->cmdPaso1[0]->Click();
  w->cmdPaso1[1]->Click();
  EXPECT_EQ(Columna(w->mshGrid, 0), (QStringList{"1", "2", "3"}));
  w->mshGrid->SetRow(4);
  w->mshGrid->SetCol(1);
  EXPECT_EQ(w->mshGrid->CellBackColor(), 0);  // the removed row's red does not stay behind
  w->cmdPaso1[2]->Click();
  // Once step 1 is left no other file can be chosen, so the later steps keep working on the same
  // rows.
  EXPECT_FALSE(w->CmdBuscar->isEnabled());
  w->optCompletar[0]->SetValue(true);
  w->cmdCorrecciones->Click();
  // The second row took its register from the row above it. The next button carries the completed
  // names from mshNombres back into mshGrid.
  EXPECT_EQ(Columna(w->mshNombres, 1), (QStringList{"NRA0001", "NRA0001", "NRA0002"}));
  w->cmdSiguiente->Click();
  ASSERT_TRUE(w->fmePaso4->isVisible());
  EXPECT_EQ(Columna(w->mshGrid, 1), (QStringList{"NRA0001", "NRA0001", "NRA0002"}));
  for (ui::CommandButton* b : {w->cmdCRETIB, w->cmdCATUNID, w->cmdNumeros, w->cmdTratamientos}) b->Click();
  // The treatment codes RE1, RM1 and OMT1 of the file appear here as their descriptions.
  EXPECT_EQ(Columna(w->mshClaves, 14), (QStringList{Q("Reutilización"), Q("Reciclaje"), Q("Tratamiento")}));
  // Row 3 is the second waste, whose one mark in the file is a lower-case x.
  EXPECT_EQ(w->mshClaves->TextMatrix(3, 6), Q("X"));
  ui_.EsperaMensaje(Q("serán cambiadas a celdas vacías"), ui::vbYes);
  w->cmdAplicarReglas->Click();
  w->cmdSiguiente3->Click();
  // Width 0 hides the column without removing it, so the column indexes stay the same.
  EXPECT_EQ(w->mshFinal->ColWidth(3), 0);
  w->cmdPaso6[2]->Click();
  w->cmdPaso6[1]->Click();
  // Two heading rows and the three wastes: neither button took a row away.
  EXPECT_EQ(w->mshFinal->Rows(), 5);
  w->cmdPaso6[0]->Click();

  auto* e = qobject_cast<frmExportar*>(ui::Forms::Busca(frmExportar::kNombre));
  ASSERT_TRUE(e);
  EXPECT_FALSE(w->isVisible());
  // Unit codes 1, 2 and 3 of the file, already translated for delivery.
  EXPECT_EQ(Columna(e->mshGrid, 13), (QStringList{"ton", "lt", "m3"}));
  EXPECT_FALSE(e->cmdComando[4]->isVisible());
  e->cmdComando[4]->Click();  // not offered yet: nothing happens
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM MANREPE")), 0);
  // The order matters: button 4 writes to the database and is hidden until the steps before it are
  // done.
  for (int i : {0, 1, 4}) e->cmdComando[i]->Click();
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM EMARESPE WHERE emar_clve_sis = ?"), {G().gsReporte[0]}), 2);
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM MANREPE WHERE marp_clve_sis = ? AND marp_unid IN ('3', '5', '8')"),
                   {G().gsReporte[0]}),
            3);
  // Closing the export also closes the hidden import form and the notice. The deletions are
  // flushed first so that the searches below do not find a form on its way out.
  e->cmdComando[5]->Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ui::Forms::Busca(frmImportar4_3::kNombre));
  EXPECT_FALSE(dialogos::frmAviso::Actual());
  // The tree shows the imported companies.
  EXPECT_TRUE(arbol->optTipo[1]->Value());
  EXPECT_EQ(arbol->tvwPrueba->NodeText(1), Q("NRA0001"));
  EXPECT_EQ(arbol->tvwPrueba->NodeChildren(1), 2);
}

TEST_F(FormasEmpresas43Test, LasRejillasSiguenPareadasTrasBorrarUnRenglon) {
  // Three complete records, so the steps of the loop below remove none and the three grids start
  // out equal.
  frmImportar4_3* w = Abre_Importacion(Archivo("pares.txt", "R1\t1\tA\r\nR2\t2\tB\r\nR3\t3\tC\r\n"));
  ui_.ToleraMensajes(true);
  for (int i = 0; i < 3; ++i) w->cmdPaso1[i]->Click();
  // Grid row 3 is the second record, R2. The deletion is asked for on mshNombres and has to reach
  // the same row of the other two grids, which are matched by position.
  w->mshNombres->SetRow(3);
  w->mnuEliminarNombres_Click();
  for (ui::FlexGrid* g : {w->mshNombres, w->mshGrid, w->mshFinal})
    EXPECT_EQ(Columna(g, 1), (QStringList{"R1", "R3"}));
  // With one row left, the last data row stays.
  w->mshNombres->SetRow(2);
  w->mnuEliminarNombres_Click();
  w->mshNombres->SetRow(2);
  w->mnuEliminarNombres_Click();
  for (ui::FlexGrid* g : {w->mshNombres, w->mshGrid, w->mshFinal})
    EXPECT_EQ(Columna(g, 1), (QStringList{"R3"}));
}

TEST_F(FormasEmpresas43Test, ArchivosQueNoSeLeenSeRechazanConAviso) {
  auto* w = qobject_cast<frmImportar4_3*>(core::Abre_Forma(frmImportar4_3::kNombre));
  ASSERT_TRUE(w);
  // Archivo writes its tabbed heading here too, so a proper heading is not enough to have the file
  // accepted.
  ui_.EsperaRuta(Archivo("datos.csv", "R1,1,A\r\n"));
  ui_.EsperaMensaje(Q("delimitado por tabulaciones"));
  w->CmdBuscar->Click();
  EXPECT_FALSE(w->cmdPaso1[0]->isVisible());
  EXPECT_EQ(w->mshGrid->Rows(), 3);

  // An empty file and one with the headings alone stop at step 1.
  {
    // The inner block closes the file before it is read. It has no bytes at all, unlike
    // encabezados.txt, which has its heading line.
    QFile vacio(dir.filePath(QStringLiteral("vacio.txt")));
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
  }
  for (const QString& ruta : {dir.filePath(QStringLiteral("vacio.txt")), Archivo("encabezados.txt", "")}) {
    ui_.EsperaRuta(ruta);
    ui_.EsperaMensaje(Q("no tiene registros que importar"));
    w->CmdBuscar->Click();
    EXPECT_FALSE(w->cmdPaso1[0]->isVisible());
    EXPECT_EQ(w->mshGrid->Rows(), 3);
    EXPECT_EQ(w->mshGrid->TextMatrix(2, 0), QString());
  }

  // One record more than the 32765 that the message names. The file is refused whole: the grid
  // does not keep the first 32765 rows.
  QByteArray grande = QByteArray("R\t1\tA\r\n").repeated(32766);
  ui_.EsperaRuta(Archivo("grande.txt", grande));
  ui_.EsperaMensaje(Q("32765"));
  w->CmdBuscar->Click();
  EXPECT_FALSE(w->cmdPaso1[0]->isVisible());
  EXPECT_EQ(w->mshGrid->Rows(), 3);
}

TEST_F(FormasEmpresas43Test, UnArchivoRechazadoTrasUnoBuenoVaciaLaRejilla) {
  frmImportar4_3* w = Abre_Importacion(Archivo_Tres_Registros());
  ASSERT_EQ(w->mshGrid->Rows(), 6);
  ASSERT_TRUE(w->cmdPaso1[0]->isVisible());
  struct Caso {
    QString ruta;
    const char* mensaje;
  };
  QFile lf(dir.filePath(QStringLiteral("lf.txt")));
  ASSERT_TRUE(lf.open(QIODevice::WriteOnly));
  lf.write("Registro\tEstado\tRaz\xC3\xB3n social\nNRA0009\t09\tOtra\n");
  // The file has to be closed by hand, since lf is still in scope when the form reads the path and
  // the bytes could still be in its buffer.
  lf.close();
  for (const Caso& c : {Caso{lf.fileName(), "terminan sólo con salto de línea (LF)"},
                        Caso{Archivo("datos.csv", "R1,1,A\r\n"), "delimitado por tabulaciones"}}) {
    ui_.EsperaRuta(c.ruta);
    ui_.EsperaMensaje(Q(c.mensaje));
    w->CmdBuscar->Click();
    // The four records of the good file must be gone, or the user could go on importing them
    // believing they came from the refused one.
    EXPECT_EQ(w->mshGrid->Rows(), 3) << c.mensaje;
    EXPECT_EQ(w->mshGrid->TextMatrix(2, 0), QString()) << c.mensaje;
    EXPECT_EQ(w->mshGrid->TextMatrix(2, 3), QString()) << c.mensaje;
    for (auto* b : w->cmdPaso1) EXPECT_FALSE(b->isVisible()) << c.mensaje;
    // Puts good rows back, so that the next refusal again has something to clear.
    Abre_Importacion(Archivo_Tres_Registros());
  }

  // A file saved as UTF-8 shows its letters as they were written.
  QFile utf8(dir.filePath(QStringLiteral("utf8.txt")));
  ASSERT_TRUE(utf8.open(QIODevice::WriteOnly));
  utf8.write(Q("Registro\tEstado\tRazón social\r\nNRA0009\t09\tTransportes Ñandú S.A.\r\n").toUtf8());
  utf8.close();
  ui_.EsperaRuta(utf8.fileName());
  w->CmdBuscar->Click();
  // One record takes the place of the four shown before; rows are not added to them.
  ASSERT_EQ(w->mshGrid->Rows(), 3);
  EXPECT_EQ(w->mshGrid->TextMatrix(2, 3), Q("Transportes Ñandú S.A."));
  // Each scripted path and message was used up, so no expected warning failed to appear.
  EXPECT_EQ(ui_.Pendientes(), 0);
}

TEST_F(FormasEmpresas43Test, ElEditorDeCeldasFiltraTeclasYEscapeRestaura) {
  frmImportar4_3* w = Abre_Importacion(Archivo("editar.txt", "R1\t1\tA\r\n"));
  ui::FlexGrid* g = w->mshGrid;
  g->SetRow(2);
  g->SetCol(1);
  QTest::keyClick(g, Qt::Key_Return);
  ASSERT_TRUE(w->txtEditar->isVisible());
  QTest::keyClicks(w->txtEditar, Q("b-"));
  // The box writes through to the cell on each key, before Return. The hyphen is filtered out, so
  // R1 becomes R1b.
  EXPECT_EQ(g->TextMatrix(2, 1), Q("R1b"));
  QTest::keyClick(w->txtEditar, Qt::Key_Escape);
  EXPECT_FALSE(w->txtEditar->isVisible());
  // Escape has to undo what already reached the cell, so the editor must remember the text it
  // started with.
  EXPECT_EQ(g->TextMatrix(2, 1), Q("R1"));
  g->SetCol(2);
  QTest::keyClick(g, Qt::Key_Return);
  QTest::keyClicks(w->txtEditar, Q("x7"));
  QTest::keyClick(w->txtEditar, Qt::Key_Return);
  // Column 2 refuses letters: the cell held 1, the x is dropped and the 7 appended.
  EXPECT_EQ(g->TextMatrix(2, 2), Q("17"));
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(g->TextMatrix(2, 2), QString());
}

class ArbolTest : public FormasEmpresas43Test {
 protected:
  // The form is opened after the base SetUp, which registers it. A fatal failure here keeps the
  // body of the case from running with a null arbol.
  void SetUp() override {
    FormasEmpresas43Test::SetUp();
    arbol = qobject_cast<frmSec4_3_Fix*>(core::Abre_Forma(frmSec4_3_Fix::kNombre));
    ASSERT_TRUE(arbol);
  }
  void Agrega(const QString& nombre) {
    arbol->txtNombre->SetText(nombre);
    arbol->cmdComando1[0]->Click();
  }
  // Norm, mark and unit are set straight into the cells, while the quantity goes through the
  // editor as a user would type it. The first character is pressed on the grid, which opens
  // txtCantidad, and the rest goes into that box: for 12.5, "1" and then "2.5". Column 11 is
  // selected last because the key acts on the current cell.
  void Escribe_Residuo(int fila, const char* norma, const char* cantidad, const char* unidad) {
    ui::FlexGrid* g = arbol->mshGrid;
    g->SetRow(fila);
    g->SetTextMatrix(fila, 1, Q(norma));
    g->SetTextMatrix(fila, 3, Q("X"));
    g->SetTextMatrix(fila, 12, Q(unidad));
    g->SetCol(11);
    QTest::keyClicks(g, Q(cantidad).left(1));
    QTest::keyClicks(arbol->txtCantidad, Q(cantidad).mid(1));
    QTest::keyClick(arbol->txtCantidad, Qt::Key_Return);
  }
  QPointer<frmSec4_3_Fix> arbol;
};

TEST_F(ArbolTest, EmpresasResiduosYTransportistasConRejillasBloqueadas) {
  EXPECT_TRUE(arbol->optTipo[1]->Value());
  ui_.EsperaMensaje(Q("el mismo que el NRA"));
  // Blanks around the name and its lower case do not hide that it matches the NRA; it is refused
  // and no node is added.
  Agrega(Q(" abc01001111a "));
  EXPECT_EQ(arbol->tvwPrueba->Count(), 0);
  Agrega(Q("CLIENTE UNO"));
  ASSERT_EQ(arbol->tvwPrueba->Count(), 1);
  arbol->tvwPrueba->SetSelected(1, true);
  arbol->tvwPrueba_NodeClick(1);
  EXPECT_EQ(arbol->Empresa_Actual(), Q("1"));

  Escribe_Residuo(1, "RP1.1/01", "12.5", "kg");
  EXPECT_EQ(arbol->mshGrid->TextMatrix(1, 11), Q("12.5"));
  EXPECT_TRUE(arbol->Residuos_Modificados());
  arbol->cmdComando1[1]->Click();
  EXPECT_FALSE(arbol->Residuos_Modificados());
  // The company node and, under it, the waste just saved. The unit kg is stored as code 2.
  EXPECT_EQ(arbol->tvwPrueba->Count(), 2);
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM MANREPE WHERE marp_cant = 12.5 AND marp_unid = '2'")), 1);

  // A stored waste row loads its transporters; a change in the waste grid locks the other.
  arbol->mshGrid->SetRow(1);
  arbol->mshGrid->SetCol(1);
  emit arbol->mshGrid->Click();
  EXPECT_EQ(arbol->Residuo_Actual(), Q("1"));
  arbol->mshGrid->SetCol(3);
  // Clearing the mark in column 3 leaves an unsaved change, and while there is one the transporter
  // grid opens no editor.
  QTest::keyClick(arbol->mshGrid, Qt::Key_Delete);
  EXPECT_TRUE(arbol->Residuos_Modificados());
  arbol->mshTrans->SetRow(2);
  arbol->mshTrans->SetCol(1);
  QTest::keyClick(arbol->mshTrans, Qt::Key_7);
  EXPECT_FALSE(arbol->txtTrans->isVisible());

  // Node 2 is the waste. Selecting it loads the row again without the unsaved change, which
  // unlocks the transporter grid.
  arbol->tvwPrueba->SetSelected(2, true);
  arbol->tvwPrueba_NodeClick(2);
  EXPECT_FALSE(arbol->Residuos_Modificados());
  arbol->mshTrans->SetRow(2);
  arbol->mshTrans->SetCol(1);
  QTest::keyClick(arbol->mshTrans, Qt::Key_7);
  ASSERT_TRUE(arbol->txtTrans->isVisible());
  QTest::keyClick(arbol->txtTrans, Qt::Key_Return);
  // Name and authorization share one cell, split at the colon: Fletes goes to tram_nom_tra.
  arbol->mshTrans->SetTextMatrix(2, 3, Q("Fletes:T-1"));
  arbol->cmdComando2[0]->Click();
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM TRAEMAREP WHERE tram_cant = 7 AND tram_nom_tra = 'Fletes'")), 1);
  EXPECT_EQ(arbol->tvwPrueba->Count(), 3);

  // Deleting the waste takes its transporter with it.
  arbol->mshGrid->SetRow(1);
  arbol->cmdComando1[3]->Click();
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM MANREPE")), 0);
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM TRAEMAREP")), 0);
  EXPECT_EQ(arbol->tvwPrueba->Count(), 1);
}

TEST_F(ArbolTest, RenglonesIncompletosYRepetidosSeAvisanAntesDeGuardar) {
  Agrega(Q("CLIENTE"));
  arbol->tvwPrueba->SetSelected(1, true);
  arbol->tvwPrueba_NodeClick(1);
  Escribe_Residuo(1, "RP1.1/01", "5", "kg");
  arbol->cmdComando1[2]->Click();
  // Row 2 has a norm key and nothing else. Answering No stops the whole save, so the complete row
  // 1 is not stored either.
  arbol->mshGrid->SetTextMatrix(2, 1, Q("RP2.1/01"));
  ui_.EsperaMensaje(Q("No se capturaron todos los datos"), ui::vbNo);
  arbol->cmdComando1[1]->Click();
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM MANREPE")), 0);
  // Same waste as row 1 although the case and the quantity differ, so those two do not make a row
  // distinct.
  Escribe_Residuo(2, "rp1.1/01", "3", "kg");
  ui_.EsperaMensaje(Q("Se ha detectado información repetida"));
  arbol->cmdComando1[1]->Click();
  EXPECT_EQ(Cuenta(Q("SELECT count(*) FROM MANREPE")), 0);
}

TEST_F(ArbolTest, VistaDelEstablecimientoYBorradoDeUnaEmpresa) {
  Agrega(Q("C1"));
  Agrega(Q("C2"));
  arbol->optTipo[0]->SetValue(true);
  ASSERT_EQ(arbol->tvwPrueba->Count(), 1);
  // The establishment's own wastes hang from the fixed key 99999, which is current without a click
  // on the node. This view takes neither a company name nor transporters.
  EXPECT_EQ(arbol->tvwPrueba->NodeKey(1), Q("Estable:99999"));
  EXPECT_EQ(arbol->Empresa_Actual(), Q("99999"));
  EXPECT_FALSE(arbol->mshTrans->isEnabled());
  EXPECT_FALSE(arbol->txtNombre->isVisible());

  arbol->optTipo[1]->SetValue(true);
  ASSERT_EQ(arbol->tvwPrueba->Count(), 2);
  arbol->tvwPrueba->SetSelected(1, true);
  arbol->tvwPrueba_NodeClick(1);
  QTest::keyClick(arbol->tvwPrueba, Qt::Key_Delete);
  EXPECT_EQ(arbol->tvwPrueba->Count(), 1);
  // Read from the database, to show that the Delete key removed the company from the table and not
  // just from the tree.
  const QList<Empresa> quedan = Lee_Empresas(Base(), G().gsReporte[0], G().gsReporte[1], false);
  ASSERT_EQ(quedan.size(), 1);
  EXPECT_EQ(quedan[0].nra, Q("C2"));
}

TEST_F(FormasEmpresas43Test, ElBotonDeImportarApareceSoloConLasHerramientas) {
  ASSERT_TRUE(carpeta.Escribe_Archivo(Q("Herramientas/Importar.ico"), Q("x")));
  ASSERT_TRUE(carpeta.Escribe_Archivo(Q("Herramientas/Requisitos.ppt"), Q("x")));
  // The form looks at the folder when it opens, so each change of files needs a new form. The old
  // one must be fully deleted first, and pointers from an earlier call are not valid after this.
  auto abre = [] {
    if (ui::Forma* f = ui::Forms::Busca(frmSec4_3_Fix::kNombre)) f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return qobject_cast<frmSec4_3_Fix*>(core::Abre_Forma(frmSec4_3_Fix::kNombre));
  };
  frmSec4_3_Fix* arbol = abre();
  // Two of the three tool files are not enough; AcomodarDatos.EXE completes the set.
  EXPECT_FALSE(arbol->cmdImportar->isVisible());
  EXPECT_FALSE(arbol->imgImportar->isVisible());
  ASSERT_TRUE(carpeta.Escribe_Archivo(Q("Herramientas/AcomodarDatos.EXE"), Q("x")));
  arbol = abre();
  EXPECT_TRUE(arbol->cmdImportar->isVisible());
  // Solid colours let one pixel tell the pictures apart: red for the picture at rest, blue for the
  // one under the mouse. With both files present the picture takes the button's place.
  QImage imagen(20, 10, QImage::Format_RGB32);
  imagen.fill(Qt::red);
  ASSERT_TRUE(imagen.save(carpeta.Ruta(Q("Complementos/Comando1.bmp")), "BMP"));
  imagen.fill(Qt::blue);
  ASSERT_TRUE(imagen.save(carpeta.Ruta(Q("Complementos/Comando2.bmp")), "BMP"));
  arbol = abre();
  EXPECT_FALSE(arbol->cmdImportar->isVisible());
  ASSERT_TRUE(arbol->imgImportar->isVisible());
  EXPECT_EQ(arbol->imgImportar->Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
  QTest::mouseMove(arbol->imgImportar, QPoint(3, 3));
  EXPECT_EQ(arbol->imgImportar->Picture().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

}  // namespace
}  // namespace zqv::empresas43
