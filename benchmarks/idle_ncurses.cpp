// The least an ncurses program does while it waits for a key: a screen drawn,
// then getch() until a key comes. terminal_bench counts its wakeups beside
// the suite's programs waiting at their first screens.
#include <curses.h>

int main() {
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  mvaddstr(1, 1, "Premi un tasto");
  refresh();
  getch();
  endwin();
  return 0;
}
