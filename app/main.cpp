// The program's entry. The main window arrives with the application shell; until then the
// program starts and ends without showing anything.
int main() { return 0; }
