#include <QLocale>
#include <QTest>
#include <memory>

#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec3/datos/ParametrosDescarga.h"
#include "sections/sec3/frmSec3_22_temp.h"
#include "tests/sections/sec3/FormaSeccion3.h"
#include "tests/support/CantidadesTecleadas.h"

namespace zqv::pruebas {
namespace {

using sec3::frmSec3_22_temp;

constexpr long kModificado = 16703719;

class ParametrosDescargas : public FormaSeccion3<frmSec3_22_temp> {
 protected:
  frmSec3_22_temp& Abre() {
    forma = std::make_unique<frmSec3_22_temp>();
    forma->Show();
    return *forma;
  }
  void Descarga(int numero, const QString& tipo, const QVariant& volumen) {
    Inserta(QStringLiteral(
                "INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_volu) VALUES (?, ?, ?, ?)"),
            {Clave(), numero, tipo, volumen});
  }
  void Carga(int numero, int para, const QVariant& conc, const QVariant& emis) {
    Inserta(
        QStringLiteral("INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc, emag_emis) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {Clave(), numero, para, conc, emis});
  }
  // The grid row of a catalogue parameter id, or of an other parameter's stored name.
  int Fila(const QString& clave) {
    for (int f = 3; f < forma->mshGrid->Rows(); ++f)
      if (forma->mshGrid->TextMatrix(f, 1) == clave) return f;
    return -1;
  }
  // Types a value into a cell as a user does: the first key opens the cell's editor.
  void Captura(int fila, int col, const QString& texto) {
    ui::FlexGrid& g = *forma->mshGrid;
    g.SetRow(fila);
    g.SetCol(col);
    int tecla = texto.at(0).unicode();
    emit g.KeyPress(tecla);
    ui::TextBox* editor = col == 2 ? forma->txtOtro : col == 5 ? forma->txtTotal : forma->txtCantidad;
    ASSERT_TRUE(editor->isVisible());
    Teclea(editor, texto.mid(1));
    editor->SetVisible(false);
  }
  QString Celda(int fila, int col) { return forma->mshGrid->TextMatrix(fila, col); }
  void Forma_Celda(int fila, int col, const QString& texto) {
    forma->mshGrid->SetTextMatrix(fila, col, texto);
  }
  void Elige_Descarga(int indice) {
    forma->optDescargas->click();
    ASSERT_TRUE(forma->lstDescargas->isVisible());
    forma->lstDescargas->SetListIndex(indice);
  }
};

TEST_F(ParametrosDescargas, CadaDescargaMuestraSuNormaVolumenYValoresGuardados) {
  Descarga(1, "E", 2000);
  Descarga(2, "T", 300000);
  Carga(2, 17, "7.5", "2250000");
  Inserta(QStringLiteral("INSERT INTO OPEMIAGUA (opag_clve_sis, opag_des, opag_nopa, opag_conc) VALUES (?, "
                         "1, 'FENOL', 'ND')"),
          {Clave()});
  frmSec3_22_temp& f = Abre();
  ASSERT_EQ(f.lstDescargas->ListCount(), 2);
  EXPECT_EQ(f.lstDescargas->List(1), QStringLiteral("2 Transferencia"));
  EXPECT_EQ(f.optDescargas->Caption(), QStringLiteral("Descarga:1 Emisión"));
  EXPECT_EQ(f.Descarga(), 1);
  EXPECT_EQ(f.txtVolumen->Text(), QStringLiteral("2000"));
  EXPECT_EQ(Celda(1, 4), QStringLiteral("2000"));
  EXPECT_EQ(Celda(2, 4), QStringLiteral("Emisión de la descarga (mg/año)"));
  EXPECT_EQ(Celda(Fila("1"), 2), QStringLiteral("Temperatura--NOM-001"));
  EXPECT_EQ(Celda(Fila("17"), 2), QStringLiteral("pH"));
  ASSERT_EQ(Fila("FENOL"), 20);
  EXPECT_EQ(Celda(20, 3), QStringLiteral("ND"));

  Elige_Descarga(1);
  EXPECT_EQ(f.Descarga(), 2);
  EXPECT_TRUE(f.Transferencia());
  EXPECT_EQ(Celda(2, 4), QStringLiteral("Transferencia de la descarga (mg/año)"));
  EXPECT_EQ(Celda(Fila("17"), 2), QStringLiteral("pH--NOM-002"));
  EXPECT_EQ(Celda(Fila("1"), 2), QStringLiteral("Temperatura"));
  EXPECT_EQ(Celda(Fila("17"), 3), QStringLiteral("7.5"));
  EXPECT_EQ(Fila("FENOL"), -1);
  // A transfer's totals cannot be typed: the cursor is sent back to the concentration.
  f.mshGrid->SetRow(Fila("2"));
  f.mshGrid->SetCol(5);
  EXPECT_EQ(f.mshGrid->Col(), 3);
}

TEST_F(ParametrosDescargas, SinDescargasSeQuitanLosTotalesYSeMuestraElVolumenGuardado) {
  Inserta(QStringLiteral("UPDATE CTTRACED SET ctcd_volu_tota = 5 WHERE ctcd_clve_sis = ?"), {Clave()});
  Inserta(QStringLiteral("INSERT INTO TOTEMISAGUA (toea_clve_sis, toea_para, toea_emis) VALUES (?, 2, 9)"),
          {Clave()});
  Carga(4, 2, "1", "1");
  frmSec3_22_temp& f = Abre();
  EXPECT_EQ(f.Descarga(), -1);
  EXPECT_EQ(f.txtVolumenTotal->Text(), QStringLiteral("5"));
  EXPECT_EQ(Celda(Fila("1"), 2), QStringLiteral("Temperatura--NOM-001"));
  EXPECT_EQ(Celda(Fila("2"), 5), QString());
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM TOTEMISAGUA", {}), QStringList{"0"});
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM EMIDESAGUA", {}), QStringList{"0"});
}

// Concentrations and loads are stored with their discharge: without one, none is taken, and the
// user is told why instead of seeing them dropped by the save.
TEST_F(ParametrosDescargas, SinDescargaNoSeCapturanConcentracionesYSeDicePorQue) {
  frmSec3_22_temp& f = Abre();
  ASSERT_EQ(f.Descarga(), -1);
  for (const int col : {3, 4}) {
    f.mshGrid->SetRow(Fila("4"));
    f.mshGrid->SetCol(col);
    servicio.EsperaMensaje(QStringLiteral("El reporte no tiene descargas"));
    int tecla = '1';
    emit f.mshGrid->KeyPress(tecla);
    EXPECT_FALSE(f.txtCantidad->isVisible()) << col;
    EXPECT_EQ(Celda(Fila("4"), col), QString()) << col;
  }
  servicio.EsperaMensaje(QStringLiteral("El reporte no tiene descargas"));
  Teclea(f.txtVolumen, QStringLiteral("5"));
  EXPECT_EQ(f.txtVolumen->Text(), QString());
}

TEST_F(ParametrosDescargas, CargasUsanElVolumenDeLaCajaYConservanRenglonesNoMedidos) {
  Descarga(1, "E", 2000);
  frmSec3_22_temp& f = Abre();
  Captura(Fila("4"), 3, "12.5");
  Captura(Fila("2"), 3, "nd");
  Captura(Fila("3"), 3, "7");
  Captura(Fila("3"), 4, "99");
  EXPECT_EQ(Celda(Fila("2"), 3), QStringLiteral("ND"));
  servicio.EsperaMensaje(QStringLiteral("Se calculará automáticamente la emisión de la descarga 1."),
                         ui::vbYes);
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::German));
  f.CmdEmisionesXDescarga->click();
  QLocale::setDefault(antes);
  EXPECT_EQ(Celda(Fila("4"), 4), QStringLiteral("25000"));
  EXPECT_EQ(Celda(Fila("2"), 4), QString());
  EXPECT_EQ(Celda(Fila("3"), 4), QStringLiteral("14000"));
}

// A temperature or a pH times the discharge's litres is no mass: neither calculation gives them
// a load or a total, and none is stored, while the parameters measured in mg/L beside them get
// theirs. A load an earlier calculation left is taken away.
TEST_F(ParametrosDescargas, TemperaturaYPhNoTienenCargaNiTotal) {
  Descarga(1, "T", 42500500);
  Carga(1, 1, "28.5", "1211264250");
  frmSec3_22_temp& f = Abre();
  Teclea(f.txtVolumenTotal, "42500.5");
  ASSERT_EQ(Celda(Fila("1"), 4), QStringLiteral("1211264250"));
  Captura(Fila("17"), 3, "7.2");
  Captura(Fila("2"), 3, "3");
  servicio.EsperaMensaje(QStringLiteral("Se calculará automáticamente la transferencia de la descarga 1."),
                         ui::vbYes);
  f.CmdEmisionesXDescarga->click();
  EXPECT_EQ(Celda(Fila("1"), 4), QString());
  EXPECT_EQ(Celda(Fila("17"), 4), QString());
  EXPECT_EQ(Celda(Fila("2"), 4), QStringLiteral("127501500"));
  servicio.ToleraMensajes(true);
  f.cmdGuardar->click();
  EXPECT_EQ(Filas("SELECT emag_para, emag_conc, COALESCE(emag_emis, 'nulo') FROM EMIDESAGUA WHERE emag_clve_sis = ? "
                  "AND emag_para IN (1, 2, 17) ORDER BY emag_para",
                  {Clave()}),
            (QStringList{"1|28.5|nulo", "2|3|127501500", "17|7.2|nulo"}));

  servicio.ToleraMensajes(false);
  servicio.EsperaMensaje(QStringLiteral("Se calculará automáticamente el total de las descargas"), ui::vbYes);
  f.cmdCalcular->click();
  for (const char* id : {"1", "17"}) {
    EXPECT_EQ(Celda(Fila(id), 5), QString()) << id;
    EXPECT_EQ(Celda(Fila(id), 6), QString()) << id;
  }
  EXPECT_EQ(Celda(Fila("2"), 5), QStringLiteral("127501500"));
  EXPECT_EQ(Celda(Fila("2"), 6), QStringLiteral("mg"));
  servicio.ToleraMensajes(true);
  f.cmdGuardar->click();
  EXPECT_EQ(Filas("SELECT toea_para, toea_emis FROM TOTEMISAGUA WHERE toea_clve_sis = ? ORDER BY toea_para",
                  {Clave()}),
            QStringList{"2|127501500"});
}

// A volume typed and not yet saved is the one the loads are computed from, and the one the save
// then stores beside them, so the save's own load check finds nothing to report.
TEST_F(ParametrosDescargas, CargasSiguenAlVolumenTecleadoYSeGuardanConEl) {
  Descarga(1, "E", QVariant());
  frmSec3_22_temp& f = Abre();
  Teclea(f.txtVolumenTotal, "1");
  Teclea(f.txtVolumen, "2000");
  Captura(Fila("4"), 3, "15");
  const auto calcula = [&] {
    servicio.EsperaMensaje(QStringLiteral("Se calculará automáticamente la emisión de la descarga 1."),
                           ui::vbYes);
    f.CmdEmisionesXDescarga->click();
  };
  calcula();
  EXPECT_EQ(Celda(Fila("4"), 4), QStringLiteral("30000"));
  f.txtVolumen->selectAll();
  Teclea(f.txtVolumen, "4000");
  ASSERT_EQ(f.txtVolumen->Text(), QStringLiteral("4000"));
  calcula();
  EXPECT_EQ(Celda(Fila("4"), 4), QStringLiteral("60000"));

  servicio.ToleraMensajes(true);
  f.cmdGuardar->click();
  EXPECT_EQ(Filas("SELECT dagr_volu FROM DESAGRE WHERE dagr_clve_sis = ?", {Clave()}), QStringList{"4000"});
  EXPECT_EQ(Filas("SELECT emag_emis FROM EMIDESAGUA WHERE emag_para = 4", {}), QStringList{"60000"});
  for (const auto& m : servicio.Mensajes())
    EXPECT_NE(m.titulo, QStringLiteral("Verificar valores de emisión")) << m.texto.toStdString();
}

// Concentrations and loads take a number, NA or ND; a key that fits none of them is told its
// reason and stays with what was typed, which the save then refuses whole.
TEST_F(ParametrosDescargas, EditorDeConcentracionSoloAceptaNumerosYNoMedido) {
  Descarga(1, "E", 10);
  Abre();
  servicio.ToleraMensajes(true);
  struct Caso {
    const char* tecleado;
    const char* celda;
    const char* mensaje;
  };
  for (const Caso c :
       {Caso{"1.5", "1.5", ""}, Caso{"n", "N", ""}, Caso{"na", "NA", ""}, Caso{"nd", "ND", ""},
        // A letter that begins no code never goes in.
        Caso{"nad", "NA", "Escriba un número o N o NA o ND"}, Caso{"1-", "1-", "negativa"},
        Caso{"1..", "1..", "ya tiene un punto"}, Caso{"x", "", "Escriba un número o N o NA o ND"}}) {
    Forma_Celda(Fila("4"), 3, QString());
    const size_t antes = servicio.Mensajes().size();
    Captura(Fila("4"), 3, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(Celda(Fila("4"), 3), QString::fromLatin1(c.celda)) << c.tecleado;
    QString mensajes;
    for (size_t i = antes; i < servicio.Mensajes().size(); ++i) mensajes += servicio.Mensajes()[i].texto;
    EXPECT_TRUE(*c.mensaje ? mensajes.contains(QString::fromUtf8(c.mensaje)) : mensajes.isEmpty())
        << c.tecleado << ": " << mensajes.toStdString();
  }
}

// The concentration held to the keystroke table through the grid and the save. It also takes NA
// and ND, so a letter is refused naming them, and what is typed is stored as typed; a parameter
// left blank is not measured: its row is stored marked "~", never with 0.
class ConcentracionTecleada : public ParametrosDescargas,
                              public ::testing::WithParamInterface<CasoCantidad> {};

TEST_P(ConcentracionTecleada, SeGuardaLoTecleado) {
  Descarga(1, "E", 1000);
  frmSec3_22_temp& f = Abre();
  Teclea(f.txtVolumenTotal, "1");
  Verifica_Caso_Cantidad(
      servicio,
      {f.mshGrid, Fila("2"), 3,
       [&f] {
         for (ui::TextBox* t : {f.txtCantidad, f.txtTotal, f.txtOtro})
           if (t->isVisible()) QTest::keyClick(t, Qt::Key_Escape);
       },
       [&f] { f.cmdGuardar->click(); },
       [this] {
         QStringList r;
         for (const QString& v : Filas("SELECT emag_conc FROM EMIDESAGUA WHERE emag_para = 2", {}))
           if (v != u"~") r << v;
         return r;
       }},
      GetParam());
}

INSTANTIATE_TEST_SUITE_P(Teclas, ConcentracionTecleada,
                         ::testing::ValuesIn(Casos_Cantidad_Con({{"x5", "", "",
                                                                  "Escriba un número o N o NA o ND"},
                                                                 {"1e3", "1", "1", "Escriba un número o N o NA o ND"},
                                                                 {"⏎", "", "", ""}})));

TEST_F(ParametrosDescargas, EditoresDeCeldaSalenConEnterALaSiguienteYConEscEnSuLugar) {
  Descarga(1, "E", 10);
  frmSec3_22_temp& f = Abre();
  ui::FlexGrid& g = *f.mshGrid;
  const int fila = Fila("4");
  struct Caso {
    int columna;
    const char* tecleado;  // the first key opens the editor
    int filaFinal, columnaFinal;
  };
  // Enter on a concentration goes to its load, on a load to the next row's concentration, on a
  // total to the unit; Esc stays on the cell, keeping what was typed.
  for (const Caso c : {Caso{3, "5\r", fila, 4}, Caso{4, "6\r", fila + 1, 3}, Caso{5, "7\r", fila, 6},
                       Caso{3, "8\x1b", fila, 3}}) {
    g.SetRow(fila);
    g.SetCol(c.columna);
    int tecla = c.tecleado[0];
    emit g.KeyPress(tecla);
    ui::TextBox* editor = c.columna == 5 ? f.txtTotal : f.txtCantidad;
    ASSERT_TRUE(editor->isVisible()) << c.columna;
    Teclea(editor, QString::fromLatin1(c.tecleado + 1));
    EXPECT_FALSE(editor->isVisible()) << c.columna;
    EXPECT_EQ(Celda(fila, c.columna), QString(QLatin1Char(c.tecleado[0]))) << c.columna;
    EXPECT_EQ(g.Row(), c.filaFinal) << c.columna;
    EXPECT_EQ(g.Col(), c.columnaFinal) << c.columna;
  }
}

TEST_F(ParametrosDescargas, GuardaLaDescargaYLosTotalesYLosRecarga) {
  Descarga(1, "E", 1000);
  frmSec3_22_temp& f = Abre();
  Teclea(f.txtVolumenTotal, "1");
  Captura(Fila("2"), 3, "2.5");
  Captura(Fila("2"), 5, "3");
  f.mshGrid->SetRow(Fila("2"));
  f.mshGrid->SetCol(6);
  int enter = 13;
  emit f.mshGrid->KeyPress(enter);
  ASSERT_TRUE(f.lstCATUNID->isVisible());
  f.lstCATUNID->SetListIndex(0);
  EXPECT_EQ(Celda(Fila("2"), 6), QStringLiteral("mg"));
  f.cmdAgregaOtro->click();
  const int otro = f.mshGrid->Rows() - 1;
  EXPECT_EQ(Celda(otro, 1), QStringLiteral("X"));
  Captura(otro, 2, "Fenol");
  EXPECT_EQ(Celda(otro, 2), QStringLiteral("Fenol"));
  Captura(otro, 3, "0.5");
  // Emission discharges are not part of the sum to the sewer, so the total of 1 m3 is queried.
  servicio.EsperaMensaje(
      QStringLiteral("(emisiones de la sección 3.2.3, 0 m3) debe ser aproximado al \"Volumen total "
                     "anual de descargas\" (sección 3.2.2, 1 m3)"),
      ui::vbYes);
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::German));
  f.cmdGuardar->click();
  QLocale::setDefault(antes);

  EXPECT_EQ(Filas("SELECT ctcd_volu_tota FROM CTTRACED WHERE ctcd_clve_sis = ?", {Clave()}),
            QStringList{"1"});
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_des = 1", {Clave()}),
            QStringList{"17"});
  EXPECT_EQ(Filas("SELECT emag_conc, emag_emis FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_para = 2",
                  {Clave()}),
            QStringList{"2.5|2500"});
  EXPECT_EQ(Filas("SELECT opag_nopa, opag_conc, opag_emis FROM OPEMIAGUA WHERE opag_clve_sis = ?", {Clave()}),
            QStringList{"Fenol|0.5|500"});
  EXPECT_EQ(
      Filas("SELECT t.toea_emis, u.ctun_abre FROM TOTEMISAGUA t JOIN CATUNID u ON u.ctun_clve = t.toea_unid "
            "WHERE t.toea_clve_sis = ?",
            {Clave()}),
      QStringList{"3|mg"});

  // What the reload shows is what a new window shows.
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(forma->txtVolumenTotal->Text(), QStringLiteral("1"));
    EXPECT_EQ(Celda(Fila("2"), 4), QStringLiteral("2500"));
    EXPECT_EQ(Celda(Fila("2"), 5), QStringLiteral("3"));
    EXPECT_EQ(Celda(Fila("2"), 6), QStringLiteral("mg"));
    ASSERT_NE(Fila("Fenol"), -1);
    EXPECT_EQ(Celda(Fila("Fenol"), 4), QStringLiteral("500"));
    forma->Unload();
    Abre();
  }
}

// A transfer discharge without a stored volume: a save that stops (no total, or No to the
// balance question) writes nothing and keeps everything typed; the save that goes through
// computes the missing loads with the volume saved with them.
TEST_F(ParametrosDescargas, GuardadoDetenidoConservaLoTecleadoYCargasUsanElVolumenQueSeGuarda) {
  Descarga(1, "T", QVariant());
  Descarga(2, "T", 350000);
  frmSec3_22_temp& f = Abre();
  Teclea(f.txtVolumen, "300000");
  Captura(Fila("2"), 3, "2.5");
  f.cmdAgregaOtro->click();
  const int otro = f.mshGrid->Rows() - 1;
  Captura(otro, 2, "boros");
  Captura(otro, 3, "1.5");
  auto SigueComoSeTecleo = [&] {
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM EMIDESAGUA", {}), QStringList{"0"});
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM OPEMIAGUA", {}), QStringList{"0"});
    EXPECT_EQ(Filas("SELECT dagr_volu FROM DESAGRE WHERE dagr_des = 1", {}), QStringList{"~"});
    EXPECT_EQ(f.txtVolumen->Text(), QStringLiteral("300000"));
    EXPECT_EQ(Celda(Fila("2"), 3), QStringLiteral("2.5"));
    EXPECT_EQ(Celda(Fila("2"), 4), QString());
    ASSERT_EQ(f.mshGrid->Rows() - 1, otro);
    EXPECT_EQ(Celda(otro, 2), QStringLiteral("boros"));
    EXPECT_EQ(Celda(otro, 3), QStringLiteral("1.5"));
  };

  servicio.EsperaMensaje(
      QStringLiteral("Capture el volumen total anual de descargas de agua (sección 3.2.2)."));
  f.cmdGuardar->click();
  SigueComoSeTecleo();

  Teclea(f.txtVolumenTotal, "500");
  servicio.EsperaMensaje(QStringLiteral("650 m3) debe ser aproximado"), ui::vbNo);
  f.cmdGuardar->click();
  SigueComoSeTecleo();
  EXPECT_EQ(f.txtVolumenTotal->Text(), QStringLiteral("500"));
  EXPECT_EQ(Filas("SELECT ctcd_volu_tota FROM CTTRACED WHERE ctcd_clve_sis = ?", {Clave()}),
            QStringList{"~"});

  // Within 10% no question is asked, and a transfer needs no catalogue total.
  f.txtVolumenTotal->SetText(QString());
  Teclea(f.txtVolumenTotal, "650");
  f.cmdGuardar->click();
  EXPECT_EQ(Filas("SELECT emag_conc, emag_emis FROM EMIDESAGUA WHERE emag_para = 2", {}),
            QStringList{"2.5|750000"});
  EXPECT_EQ(Filas("SELECT opag_nopa, opag_conc, opag_emis FROM OPEMIAGUA", {}),
            QStringList{"boros|1.5|450000"});
  EXPECT_EQ(Celda(Fila("2"), 4), QStringLiteral("750000"));
}

// Without a volume a load cannot be computed: it stays empty, and the save that brings the
// volume fills it.
TEST_F(ParametrosDescargas, UnaCargaEsperaAlVolumen) {
  Descarga(1, "E", QVariant());
  frmSec3_22_temp& f = Abre();
  Teclea(f.txtVolumenTotal, "0");
  Captura(Fila("2"), 3, "4");
  servicio.EsperaMensaje(QStringLiteral("son datos obligatorios"));
  f.cmdGuardar->click();
  EXPECT_EQ(Filas("SELECT emag_conc, emag_emis FROM EMIDESAGUA WHERE emag_para = 2", {}), QStringList{"4|~"});
  Teclea(f.txtVolumen, "1000");
  servicio.EsperaMensaje(QStringLiteral("son datos obligatorios"));
  f.cmdGuardar->click();
  EXPECT_EQ(Filas("SELECT emag_conc, emag_emis FROM EMIDESAGUA WHERE emag_para = 2", {}),
            QStringList{"4|4000"});
}

TEST_F(ParametrosDescargas, EscrituraFallidaConservaRenglonesGuardadosYLoTecleado) {
  Descarga(1, "E", 10);
  Carga(1, 2, "1", "10");
  Base().Execute(
      QStringLiteral("CREATE TRIGGER falla_otro BEFORE INSERT ON OPEMIAGUA WHEN NEW.opag_nopa = 'ROTO' "
                     "BEGIN SELECT RAISE(ABORT, 'parametro rechazado'); END"),
      db::dbFailOnError);
  frmSec3_22_temp& f = Abre();
  Teclea(f.txtVolumenTotal, "0.01");
  Captura(Fila("2"), 3, "5");
  Captura(Fila("2"), 4, "50");
  f.cmdAgregaOtro->click();
  Captura(f.mshGrid->Rows() - 1, 2, "ROTO");
  Captura(f.mshGrid->Rows() - 1, 3, "1");
  servicio.EsperaMensaje(QStringLiteral("La suma del volumen"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("No se pudieron guardar los datos de la descarga"));
  f.cmdGuardar->click();
  EXPECT_EQ(Filas("SELECT emag_conc, emag_emis FROM EMIDESAGUA WHERE emag_para = 2", {}),
            QStringList{"1|10"});
  EXPECT_EQ(Filas("SELECT ctcd_volu_tota FROM CTTRACED WHERE ctcd_clve_sis = ?", {Clave()}),
            QStringList{"~"});
  EXPECT_EQ(Celda(Fila("2"), 4), QStringLiteral("50"));
  EXPECT_EQ(Celda(f.mshGrid->Rows() - 1, 2), QStringLiteral("ROTO"));
}

TEST_F(ParametrosDescargas, TotalesSumanSoloCargasGuardadasDeDescargasDeTransferencia) {
  Descarga(1, "T", 10);
  Descarga(2, "T", 10);
  Descarga(3, "E", 10);
  Carga(1, 2, "1", "100");
  Carga(2, 2, "1", "50");
  Carga(2, 3, "ND", "ND");
  Carga(3, 2, "1", "1000");
  Inserta(QStringLiteral("INSERT INTO OPEMIAGUA (opag_clve_sis, opag_des, opag_nopa, opag_emis) VALUES (?, "
                         "2, 'FENOL', '7')"),
          {Clave()});
  frmSec3_22_temp& f = Abre();
  servicio.EsperaMensaje(QStringLiteral("Se calculará automáticamente el total de las descargas"), ui::vbYes);
  f.cmdCalcular->click();
  EXPECT_EQ(Celda(Fila("2"), 5), QStringLiteral("150"));
  EXPECT_EQ(Celda(Fila("2"), 6), QStringLiteral("mg"));
  EXPECT_EQ(Celda(Fila("3"), 5), QString());
  EXPECT_EQ(Celda(Fila("3"), 6), QString());
  // Discharge 1 has no value of its own for FENOL; its total row comes from the other discharge.
  // The row typed since the last save is saved first, when the user agrees: the totals sum what
  // is stored.
  f.cmdAgregaOtro->click();
  f.mshGrid->SetTextMatrix(f.mshGrid->Rows() - 1, 1, QStringLiteral("FENOL"));
  f.mshGrid->SetTextMatrix(f.mshGrid->Rows() - 1, 2, QStringLiteral("FENOL"));
  servicio.EsperaMensaje(QStringLiteral("el total de las descargas"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("hay cambios sin guardar"), ui::vbNo);
  f.cmdCalcular->click();
  EXPECT_EQ(Celda(f.mshGrid->Rows() - 1, 5), QString());
  f.txtVolumenTotal->SetText(QStringLiteral("0.02"));
  servicio.EsperaMensaje(QStringLiteral("el total de las descargas"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("hay cambios sin guardar"), ui::vbYes);
  f.cmdCalcular->click();
  EXPECT_EQ(Celda(Fila("FENOL"), 5), QStringLiteral("7"));
}

// Nothing was measured: no total is written for any parameter (a save would store a zero for
// each one nobody measured), and the user is told why.
TEST_F(ParametrosDescargas, TotalesSinDescargasDeTransferenciaNoSeEscribenYLoDicen) {
  Descarga(3, "E", 10);
  frmSec3_22_temp& f = Abre();
  servicio.EsperaMensaje(QStringLiteral("el total de las descargas"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("Verifique que existan datos de volumen de agua"));
  f.cmdCalcular->click();
  for (const char* parametro : {"1", "5"}) {
    EXPECT_EQ(Celda(Fila(parametro), 5), QString()) << parametro;
    EXPECT_EQ(Celda(Fila(parametro), 6), QString()) << parametro;
  }
}

TEST_F(ParametrosDescargas, GuardarRegistraLosCriteriosEnOrden) {
  for (int n : {125, 127, 128, 131, 132, 133, 134}) Criterio(n);
  Descarga(1, "E", 100064);
  Inserta(QStringLiteral("UPDATE CTTRACED SET ctcd_volu_tota = 100.064 WHERE ctcd_clve_sis = ?"), {Clave()});
  frmSec3_22_temp& f = Abre();
  Captura(Fila("2"), 3, "1");
  servicio.EsperaMensaje(QStringLiteral("La suma del volumen"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("datos obligatorios"));
  servicio.EsperaMensaje(
      QStringLiteral("Revisar que no falten contaminantes a reportar en la(s) descarga(s): 1."));
  servicio.EsperaMensaje(
      QStringLiteral("concentraciones de los parámetros correspondientes para la(s) descargas(s): 1."));
  f.cmdGuardar->click();
  EXPECT_EQ(servicio.Pendientes(), 0);
  // 100064 L are 100.064 m3 although the product is not that double exactly.
  EXPECT_EQ(Resultado(125), QStringLiteral("1"));
  EXPECT_EQ(Resultado(127), QStringLiteral("0"));
  EXPECT_TRUE(Mensaje(127).contains(QStringLiteral("descarga(s): 1, de acuerdo")));
  EXPECT_EQ(Resultado(128), QStringLiteral("1"));
  EXPECT_EQ(Resultado(131), QStringLiteral("1"));
  EXPECT_EQ(Resultado(132), QStringLiteral("0"));
  EXPECT_EQ(Resultado(133), QStringLiteral("1"));
  EXPECT_EQ(Resultado(134), QStringLiteral("1"));
}

// A transfer discharge whose parameters are all reported, some as codes: the codes stay in the
// loads and count as reported, so criterion 206 passes; a stored "N" does not stop a later save.
TEST_F(ParametrosDescargas, CodigosCuentanComoReportadosYSeConservanEnLaCarga) {
  for (int n : {125, 127, 206, 128, 131, 132, 207, 133, 134}) Criterio(n);
  Descarga(1, "T", 1000);
  frmSec3_22_temp& f = Abre();
  Teclea(f.txtVolumenTotal, "1");
  const QStringList codigos{"na", "nd", "n", "2.5"};
  const int ultimo = f.mshGrid->Rows();  // no other parameter yet: catalogue rows only
  for (int fila = 3; fila < ultimo; ++fila) Captura(fila, 3, codigos.at(fila % codigos.size()));
  servicio.ToleraMensajes(true);
  f.cmdGuardar->click();
  for (const QString& m : servicio.TextosDeMensajes())
    EXPECT_FALSE(m.contains(QStringLiteral("Revisar que no falten contaminantes"))) << m.toStdString();
  EXPECT_EQ(Resultado(206), QStringLiteral("1"));
  QStringList esperadas;
  for (int fila = 3; fila < ultimo; ++fila) {
    const QString c = codigos.at(fila % codigos.size()).toUpper();
    // A temperature or a pH has no load, whatever its value.
    const QString carga = !sec3::Es_Concentracion(Celda(fila, 2)) ? QStringLiteral("~")
                          : c == u"2.5"                          ? QStringLiteral("2500")
                                                                 : c;
    esperadas << c + QLatin1Char('|') + carga;
  }
  EXPECT_EQ(Filas("SELECT emag_conc, emag_emis FROM EMIDESAGUA WHERE emag_des = 1 ORDER BY emag_para", {}),
            esperadas);
  EXPECT_EQ(Celda(4, 4), esperadas.at(1).section(QLatin1Char('|'), 1));
  EXPECT_EQ(Celda(3, 4), QString());

  // The reloaded discharge, "N" included, is saved again as it stands.
  const size_t antes = servicio.Mensajes().size();
  Captura(3, 3, "7");
  f.cmdGuardar->click();
  for (size_t i = antes; i < servicio.Mensajes().size(); ++i)
    EXPECT_FALSE(servicio.Mensajes()[i].texto.contains(QStringLiteral("Escriba un número")));
  EXPECT_EQ(Filas("SELECT emag_conc FROM EMIDESAGUA WHERE emag_des = 1 ORDER BY emag_para", {}).at(0),
            QStringLiteral("7"));
}

TEST_F(ParametrosDescargas, CajasDeVolumenAceptanNumerosNoNegativosYEscRestaura) {
  Descarga(1, "E", 2000);
  frmSec3_22_temp& f = Abre();
  servicio.ToleraMensajes(true);
  struct Caso {
    const char* tecleado;
    const char* caja;
    const char* mensaje;
  };
  for (ui::TextBox* caja : {f.txtVolumenTotal, f.txtVolumen})
    for (const Caso c : {Caso{"a", "", "solo admite números"}, Caso{"1.5", "1.5", ""},
                         Caso{"1.5.", "1.5.", "ya tiene un punto"}, Caso{"-", "-", "negativa"}}) {
      caja->SetText(QString());
      const size_t antes = servicio.Mensajes().size();
      Teclea(caja, QString::fromLatin1(c.tecleado));
      EXPECT_EQ(caja->Text(), QString::fromLatin1(c.caja)) << caja->Name().toStdString() << " " << c.tecleado;
      EXPECT_EQ(servicio.Mensajes().size() > antes, *c.mensaje != 0) << c.tecleado;
      if (*c.mensaje && servicio.Mensajes().size() > antes) {
        EXPECT_TRUE(servicio.Mensajes()[antes].texto.contains(QString::fromUtf8(c.mensaje)));
      }
    }
  // Scrolling the grid keeps a volume typed and not saved.
  f.txtVolumen->SetText(QStringLiteral("31"));
  f.mshGrid->SetTopRow(10);
  EXPECT_EQ(f.txtVolumen->Text(), QStringLiteral("31"));
  EXPECT_TRUE(f.txtVolumen->isVisible());
  Teclea(f.txtVolumen, "77");
  Teclea(f.txtVolumen, "\x1b");
  EXPECT_EQ(f.txtVolumen->Text(), QStringLiteral("2000"));
  // Emptying the total marks the grid's current row as changed.
  f.mshGrid->SetRow(Fila("4"));
  f.mshGrid->SetCol(3);
  f.txtVolumenTotal->SetText(QStringLiteral("5"));
  f.txtVolumenTotal->SetText(QString());
  EXPECT_EQ(f.mshGrid->CellBackColor(), kModificado);
}

TEST_F(ParametrosDescargas, QuitarOtroParametroSoloPreguntaSiEstaGuardado) {
  Descarga(1, "E", 10);
  Descarga(2, "E", 10);
  for (int d : {1, 2})
    Inserta(QStringLiteral("INSERT INTO OPEMIAGUA (opag_clve_sis, opag_des, opag_nopa, opag_conc) VALUES (?, "
                           "?, 'FENOL', '1')"),
            {Clave(), d});
  frmSec3_22_temp& f = Abre();
  const int filas = f.mshGrid->Rows();
  f.mshGrid->SetRow(Fila("2"));
  f.cmdEliminaOtro->click();
  EXPECT_EQ(f.mshGrid->Rows(), filas);
  f.cmdAgregaOtro->click();
  f.cmdEliminaOtro->click();
  EXPECT_EQ(f.mshGrid->Rows(), filas);
  f.mshGrid->SetRow(Fila("FENOL"));
  servicio.EsperaMensaje(QStringLiteral("Se eliminará este parámetro de la base de datos"), ui::vbYes);
  f.cmdEliminaOtro->click();
  EXPECT_EQ(f.mshGrid->Rows(), filas - 1);
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM OPEMIAGUA", {}), QStringList{"0"});
  // The removal went to the database at once: closing has nothing to ask.
  EXPECT_TRUE(f.Unload());
}

// Choosing another discharge with unsaved edits asks first: Cancelar keeps the discharge, its
// edits and the volume typed; Sí stores them under the discharge they were typed for and shows
// the chosen one.
TEST_F(ParametrosDescargas, ElegirOtraDescargaPreguntaYGuardaBajoLaMostrada) {
  Descarga(1, "E", 2000);
  Descarga(2, "T", 300000);
  frmSec3_22_temp& f = Abre();
  Captura(Fila("2"), 3, "2.5");
  Teclea(f.txtVolumen, "0");
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbCancel);
  Elige_Descarga(1);
  EXPECT_EQ(f.Descarga(), 1);
  EXPECT_FALSE(f.Transferencia());
  EXPECT_EQ(f.lstDescargas->ListIndex(), 0);
  EXPECT_EQ(Celda(Fila("2"), 3), QStringLiteral("2.5"));
  EXPECT_EQ(f.txtVolumen->Text(), QStringLiteral("20000"));
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM EMIDESAGUA", {}), QStringList{"0"});

  servicio.ToleraMensajes(true);
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbYes);
  Elige_Descarga(1);
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(f.Descarga(), 2);
  EXPECT_TRUE(f.Transferencia());
  EXPECT_EQ(Filas("SELECT emag_des, emag_conc FROM EMIDESAGUA WHERE emag_para = 2", {}),
            QStringList{"1|2.5"});
  EXPECT_EQ(Filas("SELECT dagr_volu FROM DESAGRE WHERE dagr_des = 1", {}), QStringList{"20000"});
  EXPECT_EQ(Celda(Fila("2"), 3), QString());
  // Nothing typed on this discharge: back to the first one without a question.
  Elige_Descarga(0);
  EXPECT_EQ(f.Descarga(), 1);
  EXPECT_EQ(Celda(Fila("2"), 3), QStringLiteral("2.5"));
}

}  // namespace
}  // namespace zqv::pruebas
