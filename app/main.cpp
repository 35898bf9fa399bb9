// The game's entry point; the game itself lives in the library.
int main()
{
    return 0;
}
