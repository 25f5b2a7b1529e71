{ Наибольшее из чисел: ввести их количество N, затем N чисел }
PROGRAM Max;
VAR N, I, X, M: INTEGER;
BEGIN
  READ(N);
  READ(M);                 { первое число - пока наибольшее }
  FOR I := 2 TO N DO
  BEGIN
    READ(X);
    IF X > M THEN M := X;    { после IF без ELSE ставится ";" }
  END;
  WRITE(M)
END.
