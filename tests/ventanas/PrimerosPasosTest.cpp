// The first steps the README gives a newcomer, followed in real windows with the README's own
// words: each button, box and caption it names is looked for by that text in the window it names,
// and the steps it describes are taken with the X server's mouse and keyboard and do what it says.
// A README sentence that stops being true of the program fails here.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdlib>
#include <functional>

#include "classification/ui/frmCUE.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/Idioma.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "registration/ContactosBD.h"
#include "registration/EstablecimientoBD.h"
#include "registration/frmComplementa.h"
#include "registration/frm_reg1.h"
#include "registration/frm_reg2.h"
#include "registration/frm_telMail.h"
#include "report/ui/fmeReporteOficioWord.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/ModeloDiagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "sections/sec2/chimeneas/frmSec2_12.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// A text as the user reads it: without the "&" that marks a key, runs of blanks read as one.
QString Leido(QString t) { return t.remove(QRegularExpression(QStringLiteral("&(?!&)"))).simplified(); }

// The words `w` shows: a caption, a button's or a frame's words, or, for a picture that carries
// its words as pixels, the name it gives them.
QString Palabras(QWidget* w) {
  QString t;
  if (auto* l = qobject_cast<QLabel*>(w))
    t = l->text();
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    t = b->text();
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    t = g->title();
  return Leido(t.isEmpty() ? w->accessibleName() : t);
}

// The widget of `ventana` shown with `texto`: its words, or the tip the pointer shows over it.
// None when the window has no such words.
QWidget* Con_Texto(QWidget& ventana, const QString& texto) {
  for (QWidget* w : ventana.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (Palabras(w) == texto || (!w->toolTip().isEmpty() && Leido(w->toolTip()) == texto)) return w;
  }
  return nullptr;
}

// The round answer button of `marco` on the line of the words `palabra` ("Si.", "No.").
QAbstractButton* Respuesta(QWidget& marco, const QString& palabra) {
  QWidget* etiqueta = Con_Texto(marco, palabra);
  if (!etiqueta) return nullptr;
  const int linea = etiqueta->geometry().center().y();
  QAbstractButton* cercana = nullptr;
  for (auto* b : marco.findChildren<QRadioButton*>()) {
    if (!b->isVisible() || b->parentWidget() != etiqueta->parentWidget() || b->x() > etiqueta->x()) continue;
    if (std::abs(b->geometry().center().y() - linea) > etiqueta->height()) continue;
    if (!cercana || b->x() > cercana->x()) cercana = b;
  }
  return cercana;
}

// The list shown now in one of the pop-ups `emergentes`; none when no pop-up shows one.
QListWidget* Lista_Emergente(const QList<QWidget*>& emergentes) {
  for (QWidget* e : emergentes)
    for (auto* l : e->findChildren<QListWidget*>())
      if (l->isVisible()) return l;
  return nullptr;
}
// The entries of a list as they read.
QStringList Textos(const QListWidget& lista) {
  QStringList t;
  for (int i = 0; i < lista.count(); ++i) t << lista.item(i)->text().simplified();
  return t;
}

class PrimerosPasos : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const QString falta = real::Falta(); !falta.isEmpty())
      ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
    // Qt's own dialogs speak Spanish, as the program has them speak from its start.
    static const bool traducidos = ui::Carga_Traduccion_Dialogos();
    if (!traducidos)
      ZQV_FALTA_HERRAMIENTA("Qt's Spanish translations (qt6-translations-l10n) are not installed");
  }

  // Every text of `textos` is in `ventana`; a missing one is reported with the window's name.
  static void Tiene_Textos(QWidget& ventana, const QStringList& textos) {
    for (const QString& t : textos)
      EXPECT_TRUE(Con_Texto(ventana, t))
          << "«" << t.toStdString() << "» no está en " << ventana.objectName().toStdString();
  }

  // Picks the entry that begins with `texto`, as Elige does.
  static void Elige(QComboBox& caja, const QString& texto) {
    const int i = caja.findText(texto, Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << "«" << texto.toStdString() << "» no está en la lista";
    Elige(caja, i);
  }
  // Picks entry `i` of a drop-down box as a user does.
  static void Elige(QComboBox& caja, int i) {
    ASSERT_TRUE(real::Elige(caja, i)) << "no se eligió la entrada " << i << " de " << caja.objectName().toStdString();
  }
};

// Steps 2 to 4 on a new report, as "Nueva ZQV" leaves it: page 1, the questionnaire its first save
// opens, then pages 2 and 3 through "Siguiente >>".
TEST_F(PrimerosPasos, LosPasosDelLeemeSonLosDelPrograma) {
  core::Globales& g = core::G();
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  g.gsReporte[0].clear();
  g.gsReporte[1].clear();
  g.gsSeleccion[2] = QStringLiteral("S");
  QPointer<registro::frm_reg1> pagina = qobject_cast<registro::frm_reg1*>(Abre(QStringLiteral("frm_reg1")));
  ASSERT_TRUE(pagina && pagina->Visible());
  EXPECT_EQ(pagina->Caption(), QStringLiteral("Datos de Registro 1/3"));
  Tiene_Textos(*pagina, {QStringLiteral("3) NÚMERO DE REGISTRO AMBIENTAL ESTATAL"),
                         QStringLiteral("6) NOMBRE DEL RESPONSABLE TÉCNICO"), QStringLiteral("Externo"),
                         QStringLiteral("Interno"), QStringLiteral("Siguiente >>")});
  // Pages 2 and 3 wait for the first save.
  QWidget* siguiente = Con_Texto(*pagina, QStringLiteral("Siguiente >>"));
  ASSERT_TRUE(siguiente);
  real::Clic(siguiente);
  EXPECT_EQ(servicio->Mensajes(),
            QStringList{QStringLiteral("Primero capture y/o guarde sus datos capturados")});
  ASSERT_TRUE(pagina && pagina->Visible());
  servicio->OlvidaMensajes();

  real::Clic(pagina->txtNomEmp);
  real::Escribe(QStringLiteral("Fundiciones del Norte"));
  real::Clic(pagina->txtRFC);
  real::Escribe(QStringLiteral("FNO010101AB1"));
  real::Clic(pagina->txtPrincAct);
  real::Escribe(QStringLiteral("Fundición de hierro"));
  // "Externo": the consultant of point 7 is the technical responsible person; point 6 closes and
  // what is typed next is the consultant's name.
  QWidget* externo = Con_Texto(*pagina, QStringLiteral("Externo"));
  ASSERT_TRUE(externo);
  real::Clic(externo);
  EXPECT_FALSE(pagina->txtRespTec->isEnabled());
  real::Escribe(QStringLiteral("Consultores Unidos"));
  EXPECT_EQ(pagina->txtConsultor->Text(), QStringLiteral("Consultores Unidos"));
  // "Interno" opens point 6 and closes point 7, as "Externo" closes point 6.
  real::Clic(Con_Texto(*pagina, QStringLiteral("Interno")));
  ASSERT_TRUE(pagina->txtRespTec->isEnabled());
  EXPECT_FALSE(pagina->txtConsultor->isEnabled());
  real::Escribe(QStringLiteral("Luis Gómez"));
  EXPECT_EQ(pagina->txtRespTec->Text(), QStringLiteral("Luis Gómez"));
  EXPECT_TRUE(pagina->txtConsultor->Text().isEmpty());
  real::Clic(pagina->txtlegal);
  real::Escribe(QStringLiteral("Ana Pérez"));
  real::Clic(pagina->txtCurpLegal);
  real::Escribe(QStringLiteral("NA"));

  // The first "Guardar": "¿Son Correctos los datos?", then the state and the municipality, each
  // in a list with "Aceptar".
  QStringList preguntas, lugar;
  servicio->Responde(ui::vbYes);
  servicio->AlMostrarModal([&](ui::Forma& dialogo) {
    auto* datos = qobject_cast<registro::frmComplementa*>(&dialogo);
    if (!datos) return;
    for (QComboBox* lista :
         {static_cast<QComboBox*>(datos->cboCATENFED), static_cast<QComboBox*>(datos->cboCATDELMN)}) {
      if (!Hasta([&] { return lista->isVisible() && lista->count() > 1; })) return;
      for (QLabel* l : datos->findChildren<QLabel*>())
        if (l->isVisible() && l->parentWidget() == lista->parentWidget()) preguntas << l->text();
      Elige(*lista, 1);
      lugar << lista->currentText();
      QWidget* aceptar = Con_Texto(dialogo, QStringLiteral("Aceptar"));
      if (!aceptar) return;
      real::Clic(aceptar);
    }
  });
  // The page's "Guardar" is the word on its diskette picture.
  real::Clic(pagina->cmdGuardar);
  servicio->AlMostrarModal(nullptr);
  ASSERT_FALSE(servicio->Mensajes().isEmpty());
  EXPECT_TRUE(servicio->Mensajes().front().startsWith(QStringLiteral("¿Son Correctos los datos?")))
      << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_EQ(preguntas,
            (QStringList{
                QStringLiteral("Seleccione la entidad federativa en la que se encuentra el establecimiento"),
                QStringLiteral("Seleccione municipio en el que se encuentra el establecimiento")}));
  ASSERT_EQ(lugar.size(), 2);
  // Kept with a provisional number, which the questionnaire that opens shows at its top right.
  ASSERT_FALSE(g.gsReporte[0].isEmpty()) << "la página no se guardó";
  EXPECT_FALSE(g.gsReporte[1].isEmpty());
  QPointer<clasificacion::frmCUE> cuestionario =
      qobject_cast<clasificacion::frmCUE*>(ui::Forms::Busca(QStringLiteral("frmCUE")));
  ASSERT_TRUE(cuestionario && Hasta([&] { return cuestionario->Visible(); }));
  EXPECT_EQ(cuestionario->Caption(), QStringLiteral("Clasificación del establecimiento"));
  Tiene_Textos(*cuestionario, {QStringLiteral("NRA de su establecimiento"), QStringLiteral("Sector"),
                               QStringLiteral("Actividad"), g.gsReporte[1]});
  auto rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctcd_nra, ctcd_tec, ctcd_tec_tipo FROM CTTRACED WHERE ctcd_clve_sis = ?"),
      {g.gsReporte[0]}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields(0).Value().toString(), g.gsReporte[1]);
  EXPECT_EQ(rs.Fields(1).Value().toString(), QStringLiteral("Luis Gómez"));
  EXPECT_EQ(rs.Fields(2).Value().toString(), QStringLiteral("I"));
  rs.Close();

  // Step 3: "Sector" and "Actividad", then each question answered "Si." or "No."; "Si." to the
  // question of the ten tonnes is what makes tables 4.2.1 and 4.2.2 apply.
  Elige(*cuestionario->cmbSector, QStringLiteral("Metalúrgica"));
  Elige(*cuestionario->cboSsector, QStringLiteral("Fundición de hierro y acero"));
  const QString diezToneladas = QStringLiteral("¿Genera menos de 10 toneladas de residuos peligrosos?");
  QWidget* marcoDiez = nullptr;
  for (int vuelta = 0; vuelta < 10; ++vuelta) {
    bool respondio = false;
    for (ui::Frame* marco : cuestionario->marco) {
      if (!marco || !marco->isVisible()) continue;
      QAbstractButton* si = Respuesta(*marco, QStringLiteral("Si."));
      QAbstractButton* no = Respuesta(*marco, QStringLiteral("No."));
      if (!si || !no || si->isChecked() || no->isChecked()) continue;
      const bool esDiez = Con_Texto(*marco, diezToneladas) != nullptr;
      if (esDiez) marcoDiez = marco;
      real::Clic(esDiez ? si : no);
      respondio = true;
    }
    if (!respondio) break;
  }
  ASSERT_TRUE(marcoDiez) << "«" << diezToneladas.toStdString() << "» no se preguntó";
  const auto secciones = [&] {
    QStringList t;
    for (QLabel* l : cuestionario->picEtiq->findChildren<QLabel*>())
      if (l->isVisible()) t << l->text();
    return t.join(u'|');
  };
  EXPECT_TRUE(secciones().contains(QStringLiteral("Sección 4.2.1 y 4.2.2"))) << secciones().toStdString();
  real::Clic(Respuesta(*marcoDiez, QStringLiteral("No.")));
  EXPECT_FALSE(secciones().contains(QStringLiteral("4.2.1"))) << secciones().toStdString();
  real::Clic(Respuesta(*marcoDiez, QStringLiteral("Si.")));
  EXPECT_TRUE(secciones().contains(QStringLiteral("Sección 4.2.1 y 4.2.2"))) << secciones().toStdString();
  Foto(QStringLiteral("primeros_pasos_cuestionario"));
  // Its "Guardar" warns that the answers cannot change once kept, and says it kept them.
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbYes);
  QWidget* guardaCuestionario = Con_Texto(*cuestionario, QStringLiteral("Guardar"));
  ASSERT_TRUE(guardaCuestionario);
  real::Clic(guardaCuestionario);
  EXPECT_EQ(servicio->Mensajes(),
            (QStringList{QStringLiteral(
                             "¿Son correctos los datos que proporciona?, una vez guardada la información no "
                             "podrá modificar el cuestionario."),
                         QStringLiteral("Se han grabado sus datos correctamente.")}));
  EXPECT_TRUE(Hasta([&] { return !cuestionario || !cuestionario->Cargada(); }));
  // The menu enables the sections that apply.
  ui::Forma* menu = ui::Forms::Busca(QStringLiteral("frmMenu2"));
  ASSERT_TRUE(menu);
  for (const char* entrada : {"Sección 4.2.1", "Sección 4.2.2"}) {
    QLabel* etiqueta = nullptr;
    for (QLabel* l : menu->findChildren<QLabel*>())
      if (Leido(l->text()) == QString::fromUtf8(entrada)) etiqueta = l;
    ASSERT_TRUE(etiqueta) << entrada;
    EXPECT_TRUE(etiqueta->isEnabled()) << entrada;
  }
  // Nothing opens the questionnaire again: page 1's next "Guardar" keeps the page alone.
  ASSERT_TRUE(pagina && pagina->Visible());
  real::Clic(pagina->cmdGuardar);
  EXPECT_FALSE(ui::Forms::Busca(QStringLiteral("frmCUE")));

  // Step 4: "Siguiente >>" leads to page 2, whose telephones and e-mail addresses are typed in the
  // windows the buttons beside their boxes open.
  real::Clic(siguiente);
  QPointer<registro::frm_reg2> pagina2 =
      qobject_cast<registro::frm_reg2*>(ui::Forms::Busca(QStringLiteral("frm_reg2")));
  ASSERT_TRUE(pagina2 && Hasta([&] { return pagina2->Visible(); }));
  EXPECT_EQ(pagina2->Caption(), QStringLiteral("Datos de Registro 2/3"));
  EXPECT_FALSE(pagina);
  real::Clic(pagina2->OptReg3(0));
  for (auto [caja, texto] :
       {std::pair{pagina2->TxtCalle, "Av. Industria"}, std::pair{pagina2->txtEntCalle1, "Calle Uno"},
        std::pair{pagina2->txtEntCalle2, "Calle Dos"}, std::pair{pagina2->TxtNumeros, "100"},
        std::pair{pagina2->TxtColonia, "Centro"}, std::pair{pagina2->TxtCP, "20000"},
        std::pair{pagina2->TxtLocalidad, "Centro"}}) {
    real::Clic(caja);
    real::Escribe(QString::fromUtf8(texto));
  }
  Elige(*pagina2->CboEntFed, lugar[0]);
  Elige(*pagina2->CboMunDel, lugar[1]);
  const auto captura = [&](int boton, const QString& tipo,
                           const std::function<void(registro::frm_telMail&)>& escribe) {
    servicio->AlMostrarModal([&](ui::Forma& dialogo) {
      auto* lista = qobject_cast<registro::frm_telMail*>(&dialogo);
      if (!lista) return;
      Elige(*lista->CmbTipo, tipo);
      escribe(*lista);
      real::Clic(Con_Texto(dialogo, QStringLiteral("+ Agregar >>")));
      real::Clic(lista->cmdGuardar);
      if (lista->Cargada()) real::Clic(lista->cmdCerrar);
    });
    real::Clic(pagina2->cmdAgTel(boton));
    servicio->AlMostrarModal(nullptr);
  };
  // The establishment's telephone carries an area code of the state its number was made in.
  const QStringList ladas =
      registro::Ladas_De_Estado(g.gdbBase, registro::Ubicacion_De_NRA(g.gdbBase, g.gsReporte[1]).estado);
  ASSERT_FALSE(ladas.isEmpty());
  const QString lada = ladas.front();
  captura(0, QStringLiteral("Teléfono del establecimiento"), [&](registro::frm_telMail& d) {
    real::Clic(d.txtArea);
    real::Escribe(lada);
    real::Clic(d.txtTelefono);
    real::Escribe(QStringLiteral("1234567890").left(10 - lada.size()));
  });
  captura(1, QStringLiteral("Correo electrónico del establecimiento"), [](registro::frm_telMail& d) {
    real::Clic(d.txtNew);
    real::Escribe(QStringLiteral("planta@ejemplo.mx"));
  });
  EXPECT_FALSE(pagina2->txtTelefono->Text().trimmed().isEmpty());
  EXPECT_FALSE(pagina2->txtCorreoElectronico->Text().trimmed().isEmpty());
  // A save that passes says nothing of its own: only the page's question before it is shown.
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbYes);
  real::Clic(pagina2->cmdGuardar);
  ASSERT_EQ(servicio->Mensajes().size(), 1) << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_TRUE(servicio->Mensajes().front().startsWith(QStringLiteral("¿Son Correctos los datos?")));
  // Then page 3.
  servicio->OlvidaMensajes();
  real::Clic(pagina2->cmdSiguiente);
  QPointer<ui::Forma> pagina3 = ui::Forms::Busca(QStringLiteral("frm_reg3"));
  ASSERT_TRUE(pagina3 && Hasta([&] { return pagina3->Visible(); }))
      << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_EQ(pagina3->Caption(), QStringLiteral("Datos de registro 3/3"));
  Cierra(pagina3);
}

// Step 5 on the fixture's classified report: the process diagram, saved and reopened, and the
// emission points it gives the tables of Section II, picked from a grid's cell.
TEST_F(PrimerosPasos, ElDiagramaYLosPuntosDeEmision) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec1::frmSec1_1> editor = qobject_cast<sec1::frmSec1_1*>(Abre(QStringLiteral("frmSec1_1")));
  ASSERT_TRUE(editor && editor->Visible());
  EXPECT_EQ(editor->Caption(), QStringLiteral("1.1 Diagrama de Operación y funcionamiento"));
  const QString aire = QStringLiteral("Emisión de contaminantes a la atmósfera");
  const QString energia = QStringLiteral("Pérdida de energía");
  const QString salvar = QStringLiteral("Salvar diagrama de procesos");
  Tiene_Textos(*editor, {QStringLiteral("No. de Proceso"), QStringLiteral("Línea de proceso"),
                         QStringLiteral("Bloque"), QStringLiteral("Línea"), QStringLiteral("Propiedades"),
                         QStringLiteral("Descripción"), QStringLiteral("Número"),
                         QStringLiteral("Entrada de insumo"), aire, energia, salvar});
  // The two boxes above the drawing name it.
  real::Clic(editor->txtNumProceso);
  real::Escribe(QStringLiteral("1"));
  real::Clic(editor->txtLineaProceso);
  real::Escribe(QStringLiteral("Fundición"));
  // "Bloque", then a drag on the drawing: the process drawn is selected, its name and number typed
  // under "Propiedades", its marks put by the round pictures.
  QWidget* bloque = Con_Texto(*editor, QStringLiteral("Bloque"));
  ASSERT_TRUE(bloque);
  real::Clic(bloque);
  QWidget* lienzo = editor->AddFlow1->viewport();
  diagrama::Diagrama& modelo = editor->AddFlow1->Modelo();
  const auto procesos = [&] {
    std::vector<diagrama::Nodo*> cajas;
    for (int i = 1; i <= modelo.Count(); ++i)
      if (modelo.Node(i).tag == QLatin1String("Proceso")) cajas.push_back(&modelo.Node(i));
    return cajas;
  };
  const auto dibuja = [&](QPoint desde, const QString& nombre, const QString& numero, const QString& marca) {
    real::Arrastra(lienzo, desde, desde + QPoint(120, 80));
    real::Clic(editor->txtNombre);
    real::Escribe(nombre);
    real::Clic(editor->txtNumero);
    real::Escribe(numero);
    real::Tecla(Qt::Key_Tab);
    real::Clic(Con_Texto(*editor, marca));
  };
  dibuja({40, 40}, QStringLiteral("Horno"), QStringLiteral("1"), aire);
  ASSERT_EQ(procesos().size(), 1u) << "arrastrar con «Bloque» no dibujó un proceso";
  diagrama::Nodo& horno = *procesos()[0];
  EXPECT_EQ(horno.text, QStringLiteral("Horno"));
  // Away and back: a click on the process selects it again and shows what was typed.
  real::Clic(lienzo, {400, 300});
  real::Clic(lienzo, editor->AddFlow1->mapFromScene(
                         QPointF(horno.left + horno.width / 2, horno.top + horno.height / 2)));
  EXPECT_EQ(editor->txtNombre->Text(), QStringLiteral("Horno"));
  EXPECT_EQ(editor->txtNumero->Text(), QStringLiteral("1"));
  dibuja({240, 40}, QStringLiteral("Caldera"), QStringLiteral("2"), energia);
  ASSERT_EQ(procesos().size(), 2u);
  Foto(QStringLiteral("primeros_pasos_diagrama"));
  // The blue diskette saves; the failed criteria say so, and are answered.
  real::Clic(Con_Texto(*editor, salvar));
  EXPECT_TRUE(Hasta([&] { return editor && !editor->AddFlow1->Changed(); }));
  Cierra(editor);
  editor = qobject_cast<sec1::frmSec1_1*>(Abre(QStringLiteral("frmSec1_1")));
  ASSERT_TRUE(editor && editor->Visible());
  EXPECT_EQ(editor->Caption(), QStringLiteral("1.1 Operación y funcionamiento [1]  Fundición"));
  Cierra(editor);

  // Table 2.1.2's emission points are the processes marked for the air ("Ai"), not for energy
  // ("E"). A click on the cell only selects it; Enter or a double click opens its list, Escape
  // closes it, and a double click on an entry chooses it.
  QPointer<ui::Forma> chimeneas = Abre(QStringLiteral("frmSec2_12"));
  ASSERT_TRUE(chimeneas && chimeneas->Visible());
  ui::FlexGrid& grid = *qobject_cast<sec2::frmSec2_12*>(chimeneas.data())->mshGrid;
  const int fila = grid.FixedRows();
  real::Clic_Celda(grid, fila, 1);
  real::Escribe(QStringLiteral("CH-1"));
  real::Tecla(Qt::Key_Tab);
  const QList<QWidget*> antes = Emergentes_Visibles(chimeneas);
  real::Clic_Celda(grid, fila, 2);
  EXPECT_EQ(Emergentes_Visibles(chimeneas), antes) << "un clic abrió la lista";
  real::Tecla(Qt::Key_Return);
  QListWidget* lista = nullptr;
  ASSERT_TRUE(Hasta([&] { return (lista = Lista_Emergente(Emergentes_Visibles(chimeneas))) != nullptr; }))
      << "Enter no abrió la lista";
  EXPECT_EQ(Textos(*lista), QStringList{QStringLiteral("1 Horno")});
  real::Tecla(Qt::Key_Escape);
  EXPECT_TRUE(Hasta([&] { return !Lista_Emergente(Emergentes_Visibles(chimeneas)); }));
  // Away to another cell, and a double click back.
  real::Clic_Celda(grid, fila, 4);
  real::Doble_Clic_Celda(grid, fila, 2);
  ASSERT_TRUE(Hasta([&] { return (lista = Lista_Emergente(Emergentes_Visibles(chimeneas))) != nullptr; }))
      << "el doble clic no abrió la lista";
  real::Doble_Clic(lista->viewport(), lista->visualItemRect(lista->item(0)).center());
  EXPECT_TRUE(Hasta([&] { return !Lista_Emergente(Emergentes_Visibles(chimeneas)); }));
  EXPECT_EQ(grid.TextMatrix(fila, 2), QStringLiteral("1"));
  Cierra(chimeneas);
}

// Step 1's start window and step 6's delivery window, with the words the README gives them.
TEST_F(PrimerosPasos, LaVentanaDeInicioYLaDeEntrega) {
  Marco()->Hide();
  QPointer<report::fmeReporteOficioWord> entrega =
      qobject_cast<report::fmeReporteOficioWord*>(Abre(QStringLiteral("fmeReporteOficioWord")));
  ASSERT_TRUE(entrega && entrega->Visible());
  // "Carpeta..." opens "Guardar como": the folder of the file name given is where the files go.
  QTemporaryDir destino;
  ASSERT_TRUE(destino.isValid());
  QString titulo;
  servicio->AlMostrarGuardarArchivo([&](QFileDialog& dialogo) {
    titulo = dialogo.windowTitle();
    real::Tecla(Qt::Key_A, Qt::ControlModifier);
    real::Escribe(QDir(destino.path()).filePath(QStringLiteral("entrega")));
    real::Tecla(Qt::Key_Return);
    Hasta([&] { return !dialogo.isVisible(); });
  });
  QWidget* carpeta = Con_Texto(*entrega, QStringLiteral("Carpeta..."));
  ASSERT_TRUE(carpeta);
  real::Clic(carpeta);
  servicio->AlMostrarGuardarArchivo(nullptr);
  EXPECT_EQ(titulo, QStringLiteral("Guardar como"));
  EXPECT_EQ(entrega->txtRutaArchivos->Text(), QDir::toNativeSeparators(destino.path()));
  Cierra(entrega);
  // Last: the start window, whose closing ends the program's work on the database.
  QPointer<ui::Forma> inicio = Abre(QStringLiteral("frmPrincipal"));
  ASSERT_TRUE(inicio && inicio->Visible());
  // With a stored report in the list, "Iniciar Captura" starts it; "Nueva ZQV" starts a new one.
  Tiene_Textos(*inicio, {QStringLiteral("Seleccione nuevo periodo de actividades:"),
                         QStringLiteral("Iniciar Captura"), QStringLiteral("Nueva ZQV")});
  // It hands the report picked in the list over to the main frame.
  core::G().gsReporte[1].clear();
  real::Clic(Con_Texto(*inicio, QStringLiteral("Iniciar Captura")));
  EXPECT_TRUE(Hasta([&] { return !inicio && Marco() && Marco()->isVisible(); }));
  EXPECT_EQ(core::G().gsReporte[1], kNra);
}

}  // namespace
}  // namespace zqv::pruebas
