/*
 * Tests the dialog that edits the telephone and mail lists of a contact, and the function that
 * stores a telephone list. Abre sets the shared globals that tell the dialog which list and whose
 * it is; the helpers then fill the boxes and press the buttons. Guardados reads the stored
 * telephones, so a test can tell a change of the visible list from one that has reached the
 * database. The last test leaves the dialog out and makes a save fail halfway.
 */
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "registration/ContactosBD.h"
#include "registration/frm_telMail.h"
#include "tests/registration/ReporteAbierto.h"

namespace zqv::registro {
namespace {

class frm_telMailTest : public pruebas::ReporteAbierto {
 protected:
  // The dialog as page 2 hands it over, without the page.
  frm_telMail* Abre(const char* lista, const char* persona) {
    // The globals are the dialog's only input and must be set before it is created and loaded. The
    // letter M means two things: mail as a list (T is telephones), and the establishment as a
    // person (F is the notification contact).
    auto& g = core::G();
    g.gvTipoLista = QString::fromLatin1(lista);
    g.gsSeleccion[0] = QString::fromLatin1(persona);
    auto* d = new frm_telMail();
    d->SetLiberarAlDescargar(true);
    d->Load();
    d->Show();
    return d;
  }
  // The list keeps its codes as numbers, so "06" is compared as 6; toLong reads base ten, whatever
  // the leading zero. A code that is not in the list leaves the selection as it was, without a
  // failure.
  static void Tipo(frm_telMail* d, const char* codigo) {
    for (int i = 0; i < d->CmbTipo->ListCount(); ++i)
      if (d->CmbTipo->ItemData(i) == QString::fromLatin1(codigo).toLong()) d->CmbTipo->SetListIndex(i);
  }
  // Fills all the boxes, including an empty extension, so that nothing stays over from an earlier
  // call. The button both adds the number and stores the list.
  static void Telefono(frm_telMail* d, const char* tipo, const char* area, const char* numero,
                       const char* ext = "") {
    Tipo(d, tipo);
    d->txtArea->SetText(QString::fromLatin1(area));
    d->txtTelefono->SetText(QString::fromLatin1(numero));
    d->txtExtension->SetText(QString::fromLatin1(ext));
    d->cmdAgre->click();
  }
  // Gives one text for each stored telephone, in the order of insertion thanks to rowid. A null
  // area code or extension shows as "-", which tells it from an empty text: "06 33 12345678 -" has
  // a null extension.
  QStringList Guardados(const char* persona) {
    QStringList filas;
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral(
            "SELECT tipo_telefono, coalesce(codigo_area, '-'), numero, coalesce(extension_clave, '-') FROM "
            "TELEFONO WHERE ident_pgral = ? AND tipo_persona = ? AND ctcd_anio = '2023' ORDER BY rowid"),
        {kNRA, QString::fromLatin1(persona)}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
      filas << QStringLiteral("%1 %2 %3 %4")
                   .arg(rs.Fields(0).Value().toString(), rs.Fields(1).Value().toString(),
                        rs.Fields(2).Value().toString(), rs.Fields(3).Value().toString());
    rs.Close();
    return filas;
  }
};

TEST_F(frm_telMailTest, LadasDelEstadoDelNRAYDuplicados) {
  frm_telMail* d = Abre("T", "M");
  EXPECT_EQ(d->CmbTipo->ListCount(), 4);
  // Without a type nothing is added.
  d->txtTelefono->SetText(QStringLiteral("6121234567"));
  d->cmdAgre->click();
  EXPECT_EQ(d->lstDat->ListCount(), 0);

  struct Caso {
    const char *tipo, *area, *numero;
    bool guardado;
  };
  // Baja California Sur's codes include 612 and 624; the fixed and mobile types are not checked.
  const Caso casos[] = {{"06", "612", "1111111", true}, {"07", "624", "2222222", true},
                        {"06", "33", "3333333", false}, {"07", "55", "4444444", false},
                        {"01", "33", "5555555", true},  {"12", "", "6666666", true},
                        {"06", "", "7777777", true}};
  // The area code is checked only for types 06 and 07, and only when there is one: the last case
  // has type 06 and no code and is stored.
  for (const Caso& c : casos) {
    if (!c.guardado)
      servicio.EsperaMensaje(QStringLiteral("Lada incorrecta, favor de verificarlo: '%1'").arg(c.area));
    Telefono(d, c.tipo, c.area, c.numero);
    EXPECT_EQ(Guardados("M").join(QLatin1Char('|')).contains(QLatin1String(c.numero)), c.guardado)
        << c.numero;
    // The establishment's boxes are emptied by each save that stores what they held; a number
    // refused for its area code stays in them, as typed, for the code to be verified, and the
    // dialog's closing asks about it.
    if (c.guardado) {
      EXPECT_TRUE(d->txtTelefono->Text().isEmpty()) << c.numero;
    } else {
      EXPECT_EQ(d->txtArea->Text(), QLatin1String(c.area));
      EXPECT_EQ(d->txtTelefono->Text(), QLatin1String(c.numero));
      EXPECT_TRUE(d->Hay_Cambios_Sin_Guardar()) << c.numero;
      d->txtArea->SetText(QString());
      d->txtTelefono->SetText(QString());
    }
  }
  // Seven cases less the two refused.
  EXPECT_EQ(d->lstDat->ListCount(), 5);
  EXPECT_EQ(d->lstDat->List(0), QStringLiteral("06, Area: 612, Tel.: 1111111"));

  // The same number, extension and type is refused whatever its area code; another type is not.
  servicio.EsperaMensaje(QStringLiteral("Ya existe un registro en la lista con este número."));
  Telefono(d, "06", "613", "1111111");
  // Same number as the first, but with another type and an extension, so it is no duplicate.
  Telefono(d, "12", "613", "1111111", "9");
  EXPECT_EQ(Guardados("M").size(), 6);
  EXPECT_EQ(Guardados("M").last(), QStringLiteral("12 613 1111111 9"));

  // The Delete key changes only the list; a confirmed removal stores it.
  d->lstDat->SetListIndex(0);
  int tecla = 46;
  emit d->lstDat->KeyDown(tecla, 0);
  EXPECT_EQ(d->lstDat->ListCount(), 5);
  EXPECT_EQ(Guardados("M").size(), 6);
  servicio.EsperaMensaje(QStringLiteral("Se eliminará el registro seleccionado"), ui::vbYes);
  d->cmdElim->click();
  // Six were stored. The key took one from the list without storing it and the button took
  // another; the button then stores the list as it stands, so both removals arrive together.
  EXPECT_EQ(Guardados("M").size(), 4);
  // The number alone would not do as a search text, since the type 12 entry "1111111 9" must stay.
  // With " -" after it, only the entry without an extension matches.
  EXPECT_FALSE(Guardados("M").join(QLatin1Char('|')).contains(QLatin1String("1111111 -")));
}

TEST_F(frm_telMailTest, LosTelefonosDelContactoNoSeRevisan) {
  frm_telMail* d = Abre("T", "F");
  // The same type and area code are refused for the establishment in the test above.
  Telefono(d, "06", "33", "12345678");
  EXPECT_EQ(Guardados("F"), QStringList{QStringLiteral("06 33 12345678 -")});
  // The notification contact's boxes keep their text.
  EXPECT_EQ(d->txtTelefono->Text(), QStringLiteral("12345678"));
  EXPECT_TRUE(Guardados("M").isEmpty());
}

TEST_F(frm_telMailTest, CorreosValidosYRepetidos) {
  frm_telMail* d = Abre("M", "M");
  Tipo(d, "03");
  // Six characters, one short of the minimum.
  d->txtNew->SetText(QStringLiteral("a@b.mx"));
  servicio.EsperaMensaje(QStringLiteral("mínimo de siete"));
  d->cmdAgre->click();
  EXPECT_EQ(d->lstDat->ListCount(), 0);
  d->txtNew->SetText(QStringLiteral("planta@cabo.mx"));
  d->cmdAgre->click();
  ASSERT_EQ(d->lstDat->ListCount(), 1);
  // Stored once under any type: a second time it is refused.
  Tipo(d, "01");
  servicio.EsperaMensaje(QStringLiteral("Ya existe un registro en la lista con la dirección de correo."));
  // Nothing is retyped: the box still holds the address just saved, and the new type does not make
  // it a different one.
  d->cmdAgre->click();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM CORREO_ELECTRONICO WHERE ident_pgral = ?"), {kNRA}),
            1);
  // Enter adds to the list only; the next save stores it.
  d->txtNew->SetText(QStringLiteral("avisos@cabo.mx"));
  Teclea(d->txtNew, QStringLiteral("\r"));
  EXPECT_EQ(d->lstDat->ListCount(), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM CORREO_ELECTRONICO WHERE ident_pgral = ?"), {kNRA}),
            1);
  d->cmdGuardar->click();
  // The type chosen for the refused attempt is still selected, so the address added with Enter
  // takes 01.
  EXPECT_EQ(Valor(QStringLiteral(
                      "SELECT tipo_correo_electronico FROM CORREO_ELECTRONICO WHERE direccion_correo = ?"),
                  {QStringLiteral("avisos@cabo.mx")})
                .toString(),
            QStringLiteral("01"));
  d->Unload();
  frm_telMail* otra = Abre("M", "M");
  EXPECT_EQ(otra->lstDat->ListCount(), 2);
  EXPECT_EQ(otra->lstDat->ListIndex(), 0);
}

TEST_F(frm_telMailTest, UnaListaQueNoSePuedeGuardarDejaLaAnteriorEntera) {
  const DuenoContactos dueno{kNRA, QStringLiteral("M"), QStringLiteral("2023")};
  Guarda_Lista_Telefonos(core::G().gdbBase, dueno, false,
                         {{QStringLiteral("01"), QString(), QStringLiteral("1111111"), QString()},
                          {QStringLiteral("12"), QString(), QStringLiteral("2222222"), QString()}});
  // Only the second number of the new list is refused, so the save breaks off when part of its
  // work may already be done. The old rows must survive that.
  Ejecuta(
      QStringLiteral("CREATE TRIGGER sin_lugar BEFORE INSERT ON TELEFONO WHEN NEW.numero = '9999999' BEGIN "
                     "SELECT RAISE(ABORT, 'sin lugar'); END"));
  EXPECT_ANY_THROW(
      Guarda_Lista_Telefonos(core::G().gdbBase, dueno, false,
                             {{QStringLiteral("01"), QString(), QStringLiteral("3333333"), QString()},
                              {QStringLiteral("01"), QString(), QStringLiteral("9999999"), QString()}}));
  // Both old rows are there and 3333333 is not, so the replacement was undone as a whole. The
  // dashes show that empty area codes and extensions are stored as null.
  EXPECT_EQ(Guardados("M"),
            (QStringList{QStringLiteral("01 - 1111111 -"), QStringLiteral("12 - 2222222 -")}));
}

}  // namespace
}  // namespace zqv::registro
