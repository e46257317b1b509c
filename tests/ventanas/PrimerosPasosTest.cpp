// The first steps the README gives a newcomer, followed in real windows with the README's own
// words: each button, box and caption it names is looked for by that text in the window it names,
// and the steps it describes are taken with the X server's mouse and keyboard and do what it says.
// A README sentence that stops being true of the program fails here.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "registration/frmComplementa.h"
#include "registration/frm_reg1.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/ModeloDiagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// A text as the user reads it: without the "&" that marks a key.
QString Leido(QString t) { return t.remove(QRegularExpression(QStringLiteral("&(?!&)"))).trimmed(); }

// The widget of `ventana` shown with `texto`: a caption, a button's or a frame's words, or the
// tip the pointer shows over it. None when the window has no such words.
QWidget* Con_Texto(QWidget& ventana, const QString& texto) {
  for (QWidget* w : ventana.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    QString t;
    if (auto* l = qobject_cast<QLabel*>(w))
      t = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      t = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      t = g->title();
    if (Leido(t) == texto || (!w->toolTip().isEmpty() && w->toolTip() == texto)) return w;
  }
  return nullptr;
}

class PrimerosPasos : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  }

  // Every text of `textos` is in `ventana`; a missing one is reported with the window's name.
  static void Tiene_Textos(QWidget& ventana, const QStringList& textos) {
    for (const QString& t : textos)
      EXPECT_TRUE(Con_Texto(ventana, t)) << "«" << t.toStdString() << "» no está en " << ventana.objectName().toStdString();
  }

  // Picks entry `i` of a drop-down box as a user does: a click opens it, a click on the entry.
  static void Elige(QComboBox& caja, int i) {
    real::Clic(&caja);
    QAbstractItemView& vista = *caja.view();
    ASSERT_TRUE(Hasta([&] { return vista.isVisible(); }));
    const QModelIndex indice = vista.model()->index(i, caja.modelColumn(), vista.rootIndex());
    vista.scrollTo(indice);
    real::Clic(vista.viewport(), vista.visualRect(indice).center());
    ASSERT_TRUE(Hasta([&] { return !vista.isVisible(); }));
  }
};

TEST_F(PrimerosPasos, LosPasosDelLeemeSonLosDelPrograma) {
  core::Globales& g = core::G();

  // Step 4, on the fixture's classified report: the process diagram.
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec1::frmSec1_1> editor = qobject_cast<sec1::frmSec1_1*>(Abre(QStringLiteral("frmSec1_1")));
  ASSERT_TRUE(editor && editor->Visible());
  EXPECT_EQ(editor->Caption(), QStringLiteral("1.1 Diagrama de Operación y funcionamiento"));
  Tiene_Textos(*editor, {QStringLiteral("No. de Proceso"), QStringLiteral("Línea de proceso"), QStringLiteral("Bloque"),
                         QStringLiteral("Línea"), QStringLiteral("Propiedades"), QStringLiteral("Descripción"),
                         QStringLiteral("Número"), QStringLiteral("Entrada de insumo"),
                         QStringLiteral("Salvar diagrama de procesos")});
  // "Bloque", then a drag on the drawing: the process drawn is selected, its name and number typed
  // under "Propiedades".
  QWidget* bloque = Con_Texto(*editor, QStringLiteral("Bloque"));
  ASSERT_TRUE(bloque);
  real::Clic(bloque);
  QWidget* lienzo = editor->AddFlow1->viewport();
  real::Arrastra(lienzo, {40, 40}, {160, 120});
  diagrama::Diagrama& modelo = editor->AddFlow1->Modelo();
  std::vector<diagrama::Nodo*> cajas;
  for (int i = 1; i <= modelo.Count(); ++i)
    if (modelo.Node(i).tag == QLatin1String("Proceso")) cajas.push_back(&modelo.Node(i));
  ASSERT_EQ(cajas.size(), 1u) << "arrastrar con «Bloque» no dibujó un proceso";
  real::Clic(editor->txtNombre);
  real::Escribe(QStringLiteral("Fundición"));
  real::Clic(editor->txtNumero);
  real::Escribe(QStringLiteral("1"));
  real::Tecla(Qt::Key_Tab);
  EXPECT_EQ(cajas[0]->text, QStringLiteral("Fundición"));
  // Away and back: a click on the process selects it again and shows what was typed.
  real::Clic(lienzo, {400, 300});
  real::Clic(lienzo, editor->AddFlow1->mapFromScene(
                         QPointF(cajas[0]->left + cajas[0]->width / 2, cajas[0]->top + cajas[0]->height / 2)));
  EXPECT_EQ(editor->txtNombre->Text(), QStringLiteral("Fundición"));
  EXPECT_EQ(editor->txtNumero->Text(), QStringLiteral("1"));
  Foto(QStringLiteral("primeros_pasos_diagrama"));
  editor->AddFlow1->SetChanged(false);
  Cierra(editor);

  // Step 2 on a new report, as "Nueva ZQV" leaves it: no key and no number yet.
  g.gsReporte[0].clear();
  g.gsReporte[1].clear();
  g.gsSeleccion[2] = QStringLiteral("S");
  QPointer<registro::frm_reg1> pagina = qobject_cast<registro::frm_reg1*>(Abre(QStringLiteral("frm_reg1")));
  ASSERT_TRUE(pagina && pagina->Visible());
  EXPECT_EQ(pagina->Caption(), QStringLiteral("Datos de Registro 1/3"));
  Tiene_Textos(*pagina, {QStringLiteral("3) NÚMERO DE REGISTRO AMBIENTAL ESTATAL"),
                         QStringLiteral("6) NOMBRE DEL RESPONSABLE TÉCNICO"), QStringLiteral("Externo"),
                         QStringLiteral("Interno"), QStringLiteral("Siguiente >>")});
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
  // "Interno" opens point 6 instead.
  real::Clic(Con_Texto(*pagina, QStringLiteral("Interno")));
  ASSERT_TRUE(pagina->txtRespTec->isEnabled());
  real::Escribe(QStringLiteral("Luis Gómez"));
  EXPECT_EQ(pagina->txtRespTec->Text(), QStringLiteral("Luis Gómez"));
  EXPECT_TRUE(pagina->txtConsultor->Text().isEmpty());
  real::Clic(pagina->txtlegal);
  real::Escribe(QStringLiteral("Ana Pérez"));
  real::Clic(pagina->txtCurpLegal);
  real::Escribe(QStringLiteral("NA"));

  // The first "Guardar": "¿Son Correctos los datos?", then the state and the municipality, each
  // in a list with "Aceptar".
  QStringList preguntas;
  servicio->Responde(ui::vbYes);
  servicio->AlMostrarModal([&](ui::Forma& dialogo) {
    auto* datos = qobject_cast<registro::frmComplementa*>(&dialogo);
    if (!datos) return;
    for (QComboBox* lista : {static_cast<QComboBox*>(datos->cboCATENFED), static_cast<QComboBox*>(datos->cboCATDELMN)}) {
      if (!Hasta([&] { return lista->isVisible() && lista->count() > 1; })) return;
      for (QLabel* l : datos->findChildren<QLabel*>())
        if (l->isVisible() && l->parentWidget() == lista->parentWidget()) preguntas << l->text();
      Elige(*lista, 1);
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
  EXPECT_EQ(preguntas, (QStringList{QStringLiteral("Seleccione la entidad federativa en la que se encuentra el establecimiento"),
                                   QStringLiteral("Seleccione municipio en el que se encuentra el establecimiento")}));
  // Kept with a provisional number, which the questionnaire that opens shows at its top right.
  ASSERT_FALSE(g.gsReporte[0].isEmpty()) << "la página no se guardó";
  EXPECT_FALSE(g.gsReporte[1].isEmpty());
  QPointer<ui::Forma> cuestionario = ui::Forms::Busca(QStringLiteral("frmCUE"));
  ASSERT_TRUE(cuestionario && Hasta([&] { return cuestionario->Visible(); }));
  EXPECT_EQ(cuestionario->Caption(), QStringLiteral("Clasificación del establecimiento"));
  Tiene_Textos(*cuestionario, {QStringLiteral("NRA de su establecimiento"), QStringLiteral("Sector"),
                               QStringLiteral("Actividad"), g.gsReporte[1]});
  auto rs = g.gdbBase.OpenRecordset(QStringLiteral("SELECT ctcd_nra, ctcd_tec, ctcd_tec_tipo FROM CTTRACED WHERE ctcd_clve_sis = ?"),
                                    {g.gsReporte[0]}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields(0).Value().toString(), g.gsReporte[1]);
  EXPECT_EQ(rs.Fields(1).Value().toString(), QStringLiteral("Luis Gómez"));
  EXPECT_EQ(rs.Fields(2).Value().toString(), QStringLiteral("I"));
  rs.Close();
  Foto(QStringLiteral("primeros_pasos_cuestionario"));
  Cierra(cuestionario);
  Cierra(pagina);
}

}  // namespace
}  // namespace zqv::pruebas
