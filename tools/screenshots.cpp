// STUB: replaced by the window renderer.
int main() { return 0; }
