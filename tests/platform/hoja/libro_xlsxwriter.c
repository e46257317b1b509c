/* Writes a workbook with libxlsxwriter in its constant-memory mode, so every string is an inline
   string and a formula carries its cached value. */
#include <xlsxwriter.h>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  lxw_workbook_options opciones = {.constant_memory = LXW_TRUE, .tmpdir = NULL};
  lxw_workbook* libro = workbook_new_opt(argv[1], &opciones);
  int hojas = atoi(argv[2]);
  for (int i = 0; i < hojas; ++i) {
    char nombre[16];
    snprintf(nombre, sizeof nombre, "Hoja%d", i + 1);
    lxw_worksheet* h = workbook_add_worksheet(libro, nombre);
    if (i == 0) {
      worksheet_write_string(h, 4, 1, "AUT-01", NULL);            /* B5 */
      worksheet_write_string(h, 12, 1, "Piñón €", NULL);          /* B13 */
      worksheet_write_number(h, 12, 2, 12.5, NULL);               /* C13 */
      worksheet_write_formula_num(h, 12, 3, "=1+2", NULL, 3);     /* D13 */
      worksheet_write_boolean(h, 12, 4, 0, NULL);                 /* E13 */
      worksheet_write_number(h, 13, 0, 1e20, NULL);               /* A14 */
    }
  }
  return workbook_close(libro) == LXW_NO_ERROR ? 0 : 1;
}
