// A report filled through the program's windows, backed up by the backup window and restored by
// the restore window into a fresh application folder: every table is compared row by row, and
// the restored report opens the same sections of the menu.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "backup/EscritorRespaldo.h"
#include "backup/ListaRespaldo.h"
#include "backup/ui/frmRecuperaRespaldo.h"
#include "backup/ui/frmRespaldo.h"
#include "catalogue/frmMenu2.h"
#include "classification/ui/FormasClasificacion.h"
#include "classification/ui/frmCUE.h"
#include "core/Globales.h"
#include "core/Identificadores.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "registration/FormasRegistro.h"
#include "registration/frm_ObCo.h"
#include "registration/frm_reg1.h"
#include "registration/frm_reg2.h"
#include "registration/frm_reg3.h"
#include "registration/frm_telMail.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::backup {
namespace {

// The establishment and year typed into the registration windows.
const QString kNraTecleado = QStringLiteral("ABC140391111");
const QString kAnioTecleado = QStringLiteral("2023");

// Loads a window as the program does and hands it over.
template <class F>
F* Abre() {
  auto* f = new F();
  f->SetLiberarAlDescargar(true);
  f->Show();
  return f;
}

void Elige(ui::ComboBox* lista, const QString& texto) {
  const int i = lista->findText(texto);
  ASSERT_GE(i, 0) << texto.toStdString();
  lista->SetListIndex(i);
}

class IdaYVuelta : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    Inicia(carpeta);
    registro::Registra_Formas_Registro();
    clasificacion::Registra_Formas_Clasificacion();
    catalogo::Registra_Formas_Menu();
    // The catalogue, which the clock window may show, is not part of this test.
    core::Registra_Forma(QStringLiteral("frmPrincipal"), [] {
      auto* f = new ui::Forma(QStringLiteral("frmPrincipal"));
      f->SetLiberarAlDescargar(true);
      f->Load();
      return f;
    });
  }
  void TearDown() override {
    servicio.ToleraMensajes(true);
    ui::Forms::DescargaTodas();
    for (const char* f : {"frmPrincipal", "frmMenu2", "frmReloj", "frmCUE", "frmChkCrit"})
      core::Registra_Forma(QString::fromLatin1(f), {});
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  // The program's state for a new federal report of 2023 in the folder's database.
  static void Inicia(const pruebas::CarpetaAplicacionTemporal& c) {
    auto& g = core::G();
    g.gwsEspacio = &db::Workspace::Default();
    g.gdbBase = g.gwsEspacio->OpenDatabase(c.Ruta_Base());
    g.gsJurisdiccion = QStringLiteral("F");
    g.gbEdicionEstatal = false;
    g.gsCarpetaEstatal = QStringLiteral("\\Estatal");
    g.gnClaveEstado = 14;
    g.gnAnioReporte = short(kAnioTecleado.toInt());
    g.gsSeleccion[2] = QStringLiteral("S");
  }

  // The report as a user fills it: registration pages, classification, contacts, observations.
  void Llena_Reporte() {
    auto& g = core::G();
    auto* r1 = Abre<registro::frm_reg1>();
    r1->txtNomEmp->SetText(QStringLiteral("Fundidora O'Higgins"));
    r1->txtRFC->SetText(QStringLiteral("ABC010203XY1"));
    r1->txtPrincAct->SetText(QStringLiteral("FUNDICIÓN DE PIEZAS"));
    r1->txtlegal->SetText(QStringLiteral("Ana Pérez Núñez"));
    r1->txtCurpLegal->SetText(QStringLiteral("AAAA010203HJCLRR09"));
    r1->txtNRA->SetText(kNraTecleado);
    r1->txtNlau->SetText(QStringLiteral("14"));
    r1->txtLAU2->SetText(QStringLiteral("12345"));
    r1->txtLAU3->SetText(QStringLiteral("2010"));
    r1->txtRespTec->SetText(QStringLiteral("Luis Gómez"));
    servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
    r1->cmdGuardar->click();
    ASSERT_EQ(g.gsReporte[1], kNraTecleado);
    clave = g.gsReporte[0];
    g.gsSeleccion[2].clear();
    r1->Unload();

    // The save opens the classification questionnaire while the report has none.
    auto* cue = qobject_cast<clasificacion::frmCUE*>(ui::Forms::Busca(QStringLiteral("frmCUE")));
    ASSERT_NE(cue, nullptr);
    cue->cmbSector->SetListIndex(1);
    cue->cboSsector->SetListIndex(1);
    cue->optCUE[4]->click();  // discharges wastewater
    cue->optCUE[7]->click();  // no special-handling waste
    servicio.EsperaMensaje(QStringLiteral("¿Son correctos los datos que proporciona?"), ui::vbYes);
    servicio.EsperaMensaje(QStringLiteral("Se han grabado sus datos correctamente."));
    cue->btnGuardar->click();

    auto* r2 = Abre<registro::frm_reg2>();
    r2->OptReg3(1)->SetValue(true);
    r2->TxtParque->SetText(QStringLiteral("Parque Industrial Belenes"));
    r2->TxtCalle->SetText(QStringLiteral("Av. de los Maestros"));
    r2->txtEntCalle1->SetText(QStringLiteral("Pino"));
    r2->txtEntCalle2->SetText(QStringLiteral("Cedro"));
    r2->TxtNumeros->SetText(QStringLiteral("1200"));
    r2->TxtCP->SetText(QStringLiteral("44100"));
    Elige(r2->CboEntFed, QStringLiteral("JALISCO"));
    Elige(r2->CboMunDel, QStringLiteral("Guadalajara"));
    servicio.EsperaMensaje(QStringLiteral("¿Son Correctos los datos?"), ui::vbYes);
    r2->cmdGuardar->click();
    r2->Unload();

    g.gvTipoLista = QStringLiteral("T");
    g.gsSeleccion[0] = QStringLiteral("M");
    auto* tel = new registro::frm_telMail();
    tel->SetLiberarAlDescargar(true);
    tel->Load();
    tel->Show();
    for (int i = 0; i < tel->CmbTipo->ListCount(); ++i)
      if (tel->CmbTipo->ItemData(i) == 1) tel->CmbTipo->SetListIndex(i);
    tel->txtArea->SetText(QStringLiteral("33"));
    tel->txtTelefono->SetText(QStringLiteral("36131313"));
    tel->txtExtension->SetText(QStringLiteral("12"));
    tel->cmdAgre->click();
    tel->Unload();

    auto* r3 = Abre<registro::frm_reg3>();
    const char* coordenadas[7] = {"1560", "20", "40", "30", "103", "20", "15"};
    for (int i = 0; i < 7; ++i) r3->Text1(i)->SetText(QString::fromLatin1(coordenadas[i]));
    r3->txtEmp->SetText(QStringLiteral("12"));
    r3->txtObre->SetText(QStringLiteral("80"));
    r3->txtHorasLunVie->SetText(QStringLiteral("8"));
    r3->txtHorasSab->SetText(QStringLiteral("4"));
    r3->txtHorasDom->SetText(QStringLiteral("0"));
    r3->txtSemanas->SetText(QStringLiteral("50.5"));
    r3->txtDia->SetText(QStringLiteral("5"));
    r3->txtMes->SetText(QStringLiteral("3"));
    r3->txtAnioFIOP->SetText(QStringLiteral("1998"));
    r3->Option5->SetValue(true);
    r3->NombreAnterior->SetText(QStringLiteral("Fundiciones de Occidente"));
    r3->TxtCorpor->SetText(QStringLiteral("Grupo Occidente"));
    r3->txtDUN_BRANDSREET->SetText(QStringLiteral("123456789"));
    r3->cmdGuardar->click();
    r3->Unload();

    auto* obs = Abre<registro::frm_ObCo>();
    obs->txtObserv->SetText(QStringLiteral("Paro de la línea 2 en mayo,\nsin daños."));
    obs->cmdGuardar->click();
    obs->Unload();
  }

  // The rows of the report in every table the backup carries, as the writer would write each
  // value, sorted; the report selected as the writer selects it. Of the report before the
  // restore (`antes`), the values as the restore's corrections leave them.
  std::map<QString, QStringList> Filas_Del_Reporte(db::Database& base, bool antes) {
    std::map<QString, QStringList> filas;
    for (const EntradaRespaldo& e : Lista_Respaldo(false)) {
      if (!Aplica(e.condicion, CondicionesReporte{})) continue;
      QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(e.tabla, e.campoClave);
      QVariantList valores{e.PorNra() ? kNraTecleado : clave};
      if (e.PorNra()) {
        sql += QStringLiteral(" AND %1 = ?").arg(e.campoAnio);
        valores << kAnioTecleado;
      }
      const QStringList escritas = e.columnas.split(u',', Qt::SkipEmptyParts);
      QStringList& lista = filas[e.tabla];
      for (db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot); !rs.Eof();
           rs.MoveNext()) {
        QStringList fila;
        for (int i = 0; i < rs.Fields().Count(); ++i) {
          const db::Field f = rs.Fields(i);
          const QString c = f.Name();
          // Only what the backup carries comes back: the federal establishment row leaves out
          // the registers' own numbers, and a node's row number is the database's.
          if (!escritas.isEmpty() && !escritas.contains(c, Qt::CaseInsensitive) &&
              c.compare(e.campoAnio, Qt::CaseInsensitive) != 0)
            continue;
          if (c.compare(QLatin1String("nodo_clve"), Qt::CaseInsensitive) == 0) continue;
          QVariant v = f.Value();
          if (antes && e.tabla == u"MOVSCLASIFICA" && c == u"mcla_clas_clave") {
            // The restore writes its classification digit at the head of the classification key.
            v = QStringLiteral("0") + v.toString().mid(1);
          } else if (antes && e.tabla == u"ESTABLE" && (c == u"esta_dnb" || c == u"esta_dnb_corp")) {
            // A D&B number that is not one is marked "NA" (not given).
            if (v.toString() != u"NA" && !core::Valida_DUNS(v.toString())) v = QStringLiteral("NA");
          }
          fila << c + u'=' +
                      (e.tabla == u"MOVSCLASIFICA" ? Valor_Respaldo_Clasificacion(v, f.Type())
                                                   : Valor_Respaldo(v, f.Type()));
        }
        lista << fila.join(u'|');
      }
      lista.sort();
    }
    return filas;
  }

  // Every row of the tables the backup does not carry.
  static QStringList Otras_Tablas(db::Database& base) {
    QSet<QString> delRespaldo;
    for (bool estatal : {false, true})
      for (const EntradaRespaldo& e : Lista_Respaldo(estatal)) delRespaldo.insert(e.tabla.toUpper());
    QStringList filas;
    db::TableDefs tablas = base.TableDefs();
    for (int i = 0; i < tablas.Count(); ++i) {
      const QString t = tablas[i].Name();
      if (delRespaldo.contains(t.toUpper())) continue;
      for (db::Recordset rs = base.OpenRecordset(QStringLiteral("SELECT * FROM ") + t, db::dbOpenSnapshot);
           !rs.Eof(); rs.MoveNext()) {
        QString f = t;
        for (int c = 0; c < rs.Fields().Count(); ++c) f += u'|' + rs.Fields(c).Value().toString();
        filas << f;
      }
    }
    filas.sort();
    return filas;
  }

  // Which headings of the report's menu open, and which entries under each.
  QString Secciones() {
    core::G().gsReporte = {clave, kNraTecleado};
    auto* m = dynamic_cast<catalogo::frmMenu2*>(core::Abre_Forma(QStringLiteral("frmMenu2")));
    if (!m) return QStringLiteral("(sin menú)");
    QString s;
    for (int h = 0; h < catalogo::frmMenu2::kEncabezados; ++h) {
      if (!m->cmdSeccion(h)->Visible() || !m->cmdSeccion(h)->isEnabled()) continue;
      m->Mueve_Boton(h);
      s += QStringLiteral("%1:").arg(h);
      for (int i = 0; i < catalogo::frmMenu2::kEntradas; ++i)
        if (m->lblSeccion(i)->isVisible() && m->lblSeccion(i)->isEnabled()) s += QStringLiteral(" %1").arg(i);
      s += u'\n';
    }
    m->Unload();
    return s;
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
  pruebas::ServicioUIGuionado servicio;
  QString clave;
};

TEST_F(IdaYVuelta, UnReporteLlenadoEnLasVentanasVuelveIgualYAbreLasMismasSecciones) {
  Llena_Reporte();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(servicio.Pendientes(), 0);
  const QString seccionesAntes = Secciones();
  EXPECT_TRUE(seccionesAntes.contains(QStringLiteral("\n1:"))) << seccionesAntes.toStdString();

  // The backup window writes the working file, which the user takes to the other computer.
  auto* respaldo = Abre<frmRespaldo>();
  respaldo->NombreArchivo = kNraTecleado + QStringLiteral("_2023.zqv");
  respaldo->RutaArchivo = QStringLiteral("/home/usuario/") + respaldo->NombreArchivo;
  respaldo->cmdGuardaZQV->click();
  QTemporaryDir llevado;
  const QString archivo = llevado.filePath(respaldo->NombreArchivo);
  ASSERT_TRUE(QFile::copy(carpeta.Ruta(QStringLiteral("Respaldo.zqv")), archivo));
  db::Database original = core::G().gdbBase;
  const std::map<QString, QStringList> filasAntes = Filas_Del_Reporte(original, true);
  size_t renglones = 0;
  for (const auto& [t, f] : filasAntes) renglones += size_t(f.size());
  EXPECT_GE(renglones, 8u);

  // A fresh application folder: the program as installed, opened without a report.
  pruebas::CarpetaAplicacionTemporal otra;
  ASSERT_TRUE(otra.Valida());
  Inicia(otra);
  core::G().gsSeleccion[2].clear();
  core::G().gsReporte = {QString(), QString()};
  const QStringList otrasAntes = Otras_Tablas(core::G().gdbBase);
  auto* recupera = Abre<frmRecuperaRespaldo>();
  servicio.EsperaRuta(archivo);
  recupera->cmdComando[0]->click();
  recupera->cmdComando[1]->click();
  EXPECT_TRUE(recupera->txtReporte->Text().contains(QStringLiteral("Finalizada la recuperación de datos.")))
      << recupera->txtReporte->Text().toStdString();
  EXPECT_FALSE(recupera->lblError->isVisible());
  recupera->cmdComando[3]->click();

  const std::map<QString, QStringList> filasDespues = Filas_Del_Reporte(core::G().gdbBase, false);
  for (const auto& [tabla, filas] : filasAntes)
    EXPECT_EQ(filasDespues.at(tabla).join(u'\n').toStdString(), filas.join(u'\n').toStdString())
        << tabla.toStdString();
  // Nothing but the report's rows was written.
  EXPECT_EQ(Otras_Tablas(core::G().gdbBase), otrasAntes);
  // The restored report is classified as it was: the menu opens the same sections.
  core::G().gnAnioReporte = short(kAnioTecleado.toInt());
  EXPECT_EQ(Secciones(), seccionesAntes);
  EXPECT_EQ(servicio.Pendientes(), 0);
  core::G().gdbBase.Close();
  original.Close();
}

}  // namespace
}  // namespace zqv::backup
